#include "platform/sdl/shot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace desktop {

bool writeStagePng(const rt::Stage&, const std::string& file, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, rt::kStageWidth, rt::kStageHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) error = "cannot write " + file + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace desktop
