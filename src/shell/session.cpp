/*
 * Drives one run of the game for a host. Input and the passing of time mark the picture as worth a
 * look, step() runs the due timers and reports whether to draw, and lookAtPicture() clears the
 * mark and remembers the tick, which limits drawing to one look a tick. Once the device reports
 * the end, steps and input do nothing.
 */
#include "shell/session.h"

#include <algorithm>

#include "game/make_game.h"

namespace game {

Session::Session(const rt::ArtLibrary& art, platform::Services& services) : device_(services.device) {
    registerGameClasses(classes_, services);
    stage_ = std::make_unique<rt::Stage>(art, classes_);
    game_ = makeGame(*stage_, services);
}

Session::~Session() = default;

void Session::start() { stage_->start(kRootSymbol); }

StepResult Session::step(double nowMs) {
    StepResult result;
    if (ended()) return result;
    // Calling again with the same time does not ask for another look.
    if (nowMs > stage_->now()) lookWanted_ = true;
    // Event by event, so that nothing runs after the one that ends the program.
    for (std::optional<double> due = stage_->nextTimerDue(); due && *due <= nowMs && !ended();
         due = stage_->nextTimerDue())
        stage_->advanceTo(*due);
    // The result is still the default here: no picture and no next due time.
    if (ended()) return result;
    stage_->advanceTo(nowMs);
    // Input between two ticks is seen on the next one: one look a tick.
    result.showPicture = lookWanted_ && stage_->ticks() != lookedOnTick_;
    result.nextDueMs = stage_->nextEventDue();
    // This tick has already been looked at, so the picture waits. With the next event at 500 ms
    // and the next tick at 140 ms, the host is told 140.
    if (lookWanted_ && !result.showPicture) {
        const double nextTick = rt::Stage::tickTime(stage_->ticks() + 1);
        result.nextDueMs = std::min(result.nextDueMs.value_or(nextTick), nextTick);
    }
    return result;
}

const rt::PictureChange& Session::lookAtPicture() {
    lookWanted_ = false;
    lookedOnTick_ = stage_->ticks();
    change_ = watch_.look(stage_->root());
    return change_;
}

void Session::redrawWhole() {
    watch_.forget();
    lookWanted_ = true;
    // No real tick has this number, so the next step shows the picture even within the tick of the
    // last look.
    lookedOnTick_ = UINT64_MAX;
}

void Session::pointerDown(rt::Point at) {
    if (ended()) return;
    inputArrived();
    stage_->pointerDown(at.x, at.y);
}

void Session::pointerMove(rt::Point at) {
    if (ended()) return;
    inputArrived();
    stage_->pointerMove(at.x, at.y);
}

void Session::pointerUp(rt::Point at) {
    if (ended()) return;
    inputArrived();
    stage_->pointerUp(at.x, at.y);
}

void Session::activated() {
    deliverToGame([](platform::DeviceEvents& game) { game.activated(); });
}

void Session::deactivated() {
    deliverToGame([](platform::DeviceEvents& game) { game.deactivated(); });
}

void Session::keyPressed(platform::Key key) {
    deliverToGame([key](platform::DeviceEvents& game) { game.keyPressed(key); });
}

void Session::deliverToGame(const std::function<void(platform::DeviceEvents&)>& event) {
    if (ended() || !device_) return;
    platform::DeviceEvents* game = device_->eventSink();
    if (!game) return;
    deliver([&] { event(*game); });
}

void Session::deliver(const rt::Action& event) {
    if (ended()) return;
    inputArrived();
    stage_->deliver(event);
}

// Without a device the run never counts as ended.
bool Session::ended() const { return device_ && device_->ended(); }

}  // namespace game
