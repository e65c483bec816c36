#pragma once
// The renderer's pixels seen as an SDL surface, without a copy: for SDL to
// draw into them, blit them to a window or write them to a file.

#include <SDL.h>

#include "render/pixels.h"

namespace sdl {

class PixelSurface {
public:
    // Throws std::runtime_error when SDL cannot make the surface.
    explicit PixelSurface(const render::Pixels& pixels);
    ~PixelSurface() { SDL_FreeSurface(surface_); }
    PixelSurface(const PixelSurface&) = delete;
    PixelSurface& operator=(const PixelSurface&) = delete;

    SDL_Surface* get() const { return surface_; }
    // True while the surface shows these very pixels.
    bool shows(const render::Pixels& pixels) const;

private:
    SDL_Surface* surface_;
};

}  // namespace sdl
