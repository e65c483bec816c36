#include "platform/sdl_media/pixel_surface.h"

#include <stdexcept>
#include <string>

namespace sdl {

PixelSurface::PixelSurface(const render::Pixels& pixels)
    // SDL takes the pixels as writable; a surface made of const pixels is only read.
    : surface_(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), pixels.width(),
                                                 pixels.height(), 32, pixels.width() * 4, SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface_) throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
}

bool PixelSurface::shows(const render::Pixels& pixels) const {
    return surface_->pixels == pixels.data() && surface_->w == pixels.width() && surface_->h == pixels.height();
}

}  // namespace sdl
