/*
 * Walks from the clip under the pointer up through its parents to choose the hand or the arrow,
 * and calls SDL only when the choice changes.
 */
#include "platform/sdl/cursor_shape.h"

namespace desktop {

bool wantsHand(const rt::Clip* target) {
    for (const rt::Clip* c = target; c; c = c->parent())
        if (c->buttonMode) return true;
    return false;
}

CursorShape::CursorShape()
    : arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

CursorShape::~CursorShape() {
    SDL_FreeCursor(hand_);
    SDL_FreeCursor(arrow_);
}

void CursorShape::update(const rt::Stage& stage) {
    bool hand = wantsHand(stage.hoverTarget());
    if (hand == handShown_) return;
    handShown_ = hand;
    // A cursor that could not be created is null; the one on screen then stays.
    if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

}  // namespace desktop
