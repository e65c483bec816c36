/*
 * Tries each SDL event as a mouse event, then as a touch, converts its position to stage
 * coordinates and passes it through deliver to the recorder and the stage. True means the event
 * was of a kind handled here, even if it was then dropped. The finger being followed is the only
 * state kept between events.
 */
#include "platform/sdl/pointer_input.h"

namespace desktop {

rt::Point stagePoint(float x, float y, SDL_Point size) {
    // A size of zero or less falls back to the stage's own, giving a scale of one instead of a
    // division by zero. In a window twice the stage's width, x = 100 becomes 50.
    float w = size.x > 0 ? static_cast<float>(size.x) : rt::kStageWidth;
    float h = size.y > 0 ? static_cast<float>(size.y) : rt::kStageHeight;
    return {x * rt::kStageWidth / w, y * rt::kStageHeight / h};
}

bool PointerInput::handle(const SDL_Event& event, SDL_Point windowSize) {
    return handleMouse(event, windowSize) || handleTouch(event);
}

// The recorder goes first: it flushes its line, stamped with the stage's time, before the stage
// reacts, so the input is on file even if the reaction ends the program.
void PointerInput::deliver(Phase phase, rt::Point at) {
    switch (phase) {
        case Phase::Down:
            if (recorder_) recorder_->pointerDown(at);
            stage_.pointerDown(at.x, at.y);
            break;
        case Phase::Move:
            if (recorder_) recorder_->pointerMove(at);
            stage_.pointerMove(at.x, at.y);
            break;
        case Phase::Up:
            if (recorder_) recorder_->pointerUp(at);
            stage_.pointerUp(at.x, at.y);
            break;
    }
}

bool PointerInput::handleMouse(const SDL_Event& event, SDL_Point size) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
            rt::Point at = stagePoint(static_cast<float>(b.x), static_cast<float>(b.y), size);
            deliver(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, at);
            return true;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) return true;
            deliver(Phase::Move, stagePoint(static_cast<float>(m.x), static_cast<float>(m.y), size));
            return true;
        }
        default: return false;
    }
}

bool PointerInput::handleTouch(const SDL_Event& event) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return false;
    const SDL_TouchFingerEvent& f = event.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID) return true;
    if (event.type == SDL_FINGERDOWN) {
        if (finger_) return true;
        finger_ = f.fingerId;
    } else if (finger_ != f.fingerId) {
        // Also taken when no finger is followed, since an empty optional equals no id.
        return true;
    }
    // Finger positions arrive as fractions of the window, so its size is not needed here.
    rt::Point at{f.x * rt::kStageWidth, f.y * rt::kStageHeight};
    if (event.type == SDL_FINGERDOWN) deliver(Phase::Down, at);
    else if (event.type == SDL_FINGERMOTION) deliver(Phase::Move, at);
    else {
        // Frees the place for the next finger down; until then other fingers are ignored.
        finger_.reset();
        deliver(Phase::Up, at);
    }
    return true;
}

}  // namespace desktop
