#include "platform/sdl/window_icon.h"

#include <stdexcept>

#include "render/icon_picture.h"

namespace desktop {

namespace {

constexpr int kSize = 64;

}  // namespace

void setWindowIcon(SDL_Window* window) {
    try {
        auto icon = render::drawIcon(kSize);
        SDL_SetWindowIcon(window, icon->surface());
    } catch (const std::runtime_error&) {
        // The system's default icon is shown instead.
    }
}

}  // namespace desktop
