/*
 * Moves the stage's clock to each due step's time before that step is delivered, so input meets
 * the game at the recorded moment. Steps go out in list order, each one once.
 */
#include "platform/sdl/session_replay.h"

namespace desktop {

void SessionReplay::advanceTo(rt::Stage& stage, DesktopDevice& device, double nowMs) {
    while (next_ < steps_.size() && steps_[next_].atMs <= nowMs && !device.ended()) {
        const RecordedStep& step = steps_[next_++];
        stage.advanceTo(step.atMs);
        deliver(step, stage, device);
    }
    // A step can end the game; the stage's time then stays at that step.
    if (!device.ended()) stage.advanceTo(nowMs);
}

void SessionReplay::deliver(const RecordedStep& step, rt::Stage& stage, DesktopDevice& device) {
    using Kind = RecordedStep::Kind;
    switch (step.kind) {
        case Kind::Press: stage.pointerDown(step.point.x, step.point.y); break;
        case Kind::Move: stage.pointerMove(step.point.x, step.point.y); break;
        // Released where the stage last had the pointer; step.point is not read.
        case Kind::Release: stage.pointerUp(stage.pointer().x, stage.pointer().y); break;
        case Kind::Key: stage.deliver([&] { device.keyPressed(step.key); }); break;
        case Kind::Activate: stage.deliver([&] { device.setActive(true); }); break;
        case Kind::Deactivate: stage.deliver([&] { device.setActive(false); }); break;
    }
}

}  // namespace desktop
