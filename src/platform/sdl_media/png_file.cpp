#include "platform/sdl_media/png_file.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/sdl_media/pixel_surface.h"

namespace sdl {

bool writePng(const render::Pixels& pixels, const std::string& file, std::string& error) {
    try {
        PixelSurface surface(pixels);
        if (IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
        error = "cannot write " + file + ": " + IMG_GetError();
    } catch (const std::runtime_error& e) {
        error = "cannot write " + file + ": " + e.what();
    }
    return false;
}

}  // namespace sdl
