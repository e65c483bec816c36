/*
 * Plays a run's steps into a session in order, first bringing the session to each step's own time,
 * so that a long frame does not shift the input.
 */
#include "platform/sdl/session_replay.h"

namespace desktop {

game::StepResult SessionReplay::stepTo(game::Session& session, DesktopDevice& device, double nowMs) {
    // With steps at 100 and 250 and `nowMs` at 300, the session steps to 100, 250 and 300. Once it
    // has ended, the remaining steps stay undelivered.
    while (next_ < run_.steps.size() && run_.steps[next_].atMs <= nowMs && !session.ended()) {
        const driver::RecordedStep& step = run_.steps[next_++];
        session.step(step.atMs);
        deliver(step, session, device);
    }
    return session.step(nowMs);
}

void SessionReplay::deliver(const driver::RecordedStep& step, game::Session& session, DesktopDevice& device) {
    using Kind = driver::RecordedStep::Kind;
    switch (step.kind) {
        case Kind::Press: session.pointerDown(step.point); break;
        case Kind::Move: session.pointerMove(step.point); break;
        // A release carries no point of its own, so it happens where the stage has the pointer.
        case Kind::Release: session.pointerUp(session.stage().pointer()); break;
        case Kind::Key: device.keyPressed(step.key); break;
        case Kind::Activate: device.setActive(true); break;
        case Kind::Deactivate: device.setActive(false); break;
    }
}

}  // namespace desktop
