/*
 * Turns mouse and touch events into one stream of presses, moves and releases on the stage. The
 * mouse and touch handlers work out a window position, and deliver maps it, tells the recorder if
 * there is one, and then the session. Both go through the same pressed state, which decides
 * whether positions off the picture still count.
 */
#include "platform/sdl/pointer_input.h"

namespace desktop {

bool PointerInput::handle(const SDL_Event& event, const render::Viewport& view) {
    return handleMouse(event, view) || handleTouch(event, view);
}

void PointerInput::deliver(Phase phase, rt::Point window, const render::Viewport& view) {
    std::optional<rt::Point> on = view.toStage(window);
    // A release outside the picture must get through as well, or the press would stay held.
    if (pressed_) on = view.toStageAnywhere(window);
    if (!on) return;  // on a bar, with nothing held
    switch (phase) {
        case Phase::Down:
            pressed_ = true;
            if (recorder_) recorder_->pointerDown(*on);
            session_.pointerDown(*on);
            break;
        case Phase::Move:
            if (recorder_) recorder_->pointerMove(*on);
            session_.pointerMove(*on);
            break;
        case Phase::Up:
            pressed_ = false;
            if (recorder_) recorder_->pointerUp(*on);
            session_.pointerUp(*on);
            break;
    }
}

bool PointerInput::handleMouse(const SDL_Event& event, const render::Viewport& view) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            // Other buttons and the copies made from touches are claimed but dropped, so the
            // caller does not handle them further.
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
            rt::Point at{static_cast<float>(b.x), static_cast<float>(b.y)};
            deliver(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, at, view);
            return true;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) return true;
            deliver(Phase::Move, {static_cast<float>(m.x), static_cast<float>(m.y)}, view);
            return true;
        }
        default: return false;
    }
}

// Finger positions come as fractions of the window.
bool PointerInput::handleTouch(const SDL_Event& event, const render::Viewport& view) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return false;
    const SDL_TouchFingerEvent& f = event.tfinger;
    // A copy made from the mouse, which handleMouse has already dealt with.
    if (f.touchId == SDL_MOUSE_TOUCHID) return true;
    if (event.type == SDL_FINGERDOWN) {
        // A second finger is ignored until the first is lifted.
        if (finger_) return true;
        finger_ = f.fingerId;
    } else if (finger_ != f.fingerId) {
        // Also taken when no finger is being followed, as an empty finger_ equals no id.
        return true;
    }
    // A fraction of 0.25 in a window 960 wide is 240, the same units as mouse positions.
    rt::Point at{f.x * static_cast<float>(view.windowWidth()), f.y * static_cast<float>(view.windowHeight())};
    if (event.type == SDL_FINGERDOWN) deliver(Phase::Down, at, view);
    else if (event.type == SDL_FINGERMOTION) deliver(Phase::Move, at, view);
    else {
        // Cleared whether or not the release reaches the stage, so the next finger down can be
        // followed.
        finger_.reset();
        deliver(Phase::Up, at, view);
    }
    return true;
}

}  // namespace desktop
