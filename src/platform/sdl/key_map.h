#pragma once
// What a key press on the desktop means: the full-screen switch, which the
// game never sees, or one of the keys the game listens for.

#include <SDL.h>

#include "platform/services.h"

namespace desktop {

struct KeyMeaning {
    bool toggleFullScreen = false;
    platform::Key key = platform::Key::Other;  // when not the full-screen switch
};

// F11 and Alt+Enter switch full screen; Escape and the back key are Back,
// the menu keys (a keyboard's context-menu key among them) Menu, the search
// key Search; anything else is Other.
KeyMeaning meaningOf(const SDL_Keysym& key);

}  // namespace desktop
