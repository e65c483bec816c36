#pragma once
// The mouse cursor: a hand over clickable clips, an arrow elsewhere.

#include <SDL.h>

#include "runtime/stage.h"

namespace desktop {

// True when `target` or one of its ancestors is in hand-cursor mode.
bool wantsHand(const rt::Clip* target);

class CursorShape {
public:
    CursorShape();
    ~CursorShape();
    CursorShape(const CursorShape&) = delete;
    CursorShape& operator=(const CursorShape&) = delete;

    // Shows the cursor the clip under the pointer asks for.
    void update(const rt::Stage& stage);

private:
    SDL_Cursor* arrow_;
    SDL_Cursor* hand_;
    bool handShown_ = false;
};

}  // namespace desktop
