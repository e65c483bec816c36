/*
 * Sorts a key by its symbol into the full-screen switch or a game key, testing the switch first
 * because Enter counts only with Alt held.
 */
#include "platform/sdl/key_map.h"

namespace desktop {

KeyMeaning meaningOf(const SDL_Keysym& key) {
    bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    // Enter without Alt goes on to the switch below and ends as Other.
    if (key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT))) return {true, platform::Key::Other};
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return {false, platform::Key::Back};
        case SDLK_MENU:
        case SDLK_APPLICATION: return {false, platform::Key::Menu};
        case SDLK_AC_SEARCH: return {false, platform::Key::Search};
        default: return {false, platform::Key::Other};
    }
}

}  // namespace desktop
