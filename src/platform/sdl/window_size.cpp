/*
 * Finds a window's size, from the X server where possible, and holds it within the surface's
 * bounds.
 */
#include "platform/sdl/window_size.h"

#include <SDL_syswm.h>

#include <algorithm>

namespace desktop {

namespace {

// What the windowing system says; SDL's own idea where it cannot be asked.
SDL_Point askedSize(SDL_Window* window) {
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window, &size.x, &size.y);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL fills the struct in only when told which version the caller was built with.
    SDL_VERSION(&info.version);
    XWindowAttributes attributes;
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        size = {attributes.width, attributes.height};
#endif
    return size;
}

}  // namespace

SDL_Point realWindowSize(SDL_Window* window, const SDL_Surface& surface) {
    const SDL_Point asked = askedSize(window);
    // The upper bound is raised to 1 as well, since std::clamp needs its bounds in order. An asked
    // width of 1920 on a 1280 wide surface gives 1280; 0 gives 1.
    return {std::clamp(asked.x, 1, std::max(surface.w, 1)), std::clamp(asked.y, 1, std::max(surface.h, 1))};
}

}  // namespace desktop
