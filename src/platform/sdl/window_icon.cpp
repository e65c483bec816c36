#include "platform/sdl/window_icon.h"

#include <stdexcept>

#include "platform/sdl_media/pixel_surface.h"
#include "render/icon_picture.h"

namespace desktop {

namespace {

constexpr int kSize = 64;

}  // namespace

void setWindowIcon(SDL_Window* window) {
    try {
        auto icon = render::drawIcon(kSize);
        sdl::PixelSurface surface(icon->picture());
        SDL_SetWindowIcon(window, surface.get());
    } catch (const std::runtime_error&) {
        // The system's default icon is shown instead.
    }
}

}  // namespace desktop
