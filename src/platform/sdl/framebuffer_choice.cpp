/*
 * Sets SDL's hint to "0" unless it already has a value, for instance from the environment.
 */
#include "platform/sdl/framebuffer_choice.h"

#include <SDL.h>

namespace desktop {

void chooseWindowFramebuffer() {
    if (SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) return;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace desktop
