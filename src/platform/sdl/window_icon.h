#pragma once
// The window's icon (render/icon_picture.h).

#include <SDL.h>

namespace desktop {

// Sets the icon on `window`; leaves the system's icon if it cannot be drawn.
void setWindowIcon(SDL_Window* window);

}  // namespace desktop
