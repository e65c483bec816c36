/*
 * Asks SDL for each folder, copies the string into a path and frees it, since SDL hands over its
 * ownership.
 */
#include "platform/sdl/sdl_paths.h"

#include <iostream>

#include <SDL.h>

namespace platform {

std::filesystem::path defaultStoreFolder() {
    char* folder = SDL_GetPrefPath("SixRooms", "sixrooms");
    if (!folder) {
        // Taking an error code keeps a failed lookup from throwing; /tmp then stands in. Unlike
        // SDL's folder, the fallback is not created here.
        std::error_code error;
        std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        const auto fallback = (error ? std::filesystem::path("/tmp") : temp) / "sixrooms";
        std::cerr << "sixrooms: no user folder (" << SDL_GetError() << "), saving in " << fallback << '\n';
        return fallback;
    }
    std::filesystem::path path(folder);
    SDL_free(folder);
    return path;
}

}  // namespace platform

namespace platform {

std::filesystem::path programFolder() {
    char* folder = SDL_GetBasePath();
    if (!folder) return std::filesystem::current_path();
    std::filesystem::path path(folder);
    SDL_free(folder);
    return path;
}

}  // namespace platform
