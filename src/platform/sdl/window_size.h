#pragma once
// The size a window really has on the screen. SDL takes a request for full
// screen as carried out and reports the screen's size, even where no window
// manager carries it out and the window keeps its size (an X server without
// one); on X11 the server itself is asked.

#include <SDL.h>

namespace desktop {

// In pixels, which SDL's mouse positions share on the platforms it runs the
// game on; never larger than `surface`, what the window's picture is made in.
SDL_Point realWindowSize(SDL_Window* window, const SDL_Surface& surface);

}  // namespace desktop
