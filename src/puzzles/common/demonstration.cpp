/*
 * Runs a timed show of numbered child clips under the input lock, then hands the buttons to the
 * player. startAfter takes the lock and books the first step; step books itself again until next_
 * passes the last number, and finish then undoes the setup and calls armButtons_. pending_ holds
 * the one timer outstanding, and a replay clears the entry before it goes through start again.
 */
#include "puzzles/common/demonstration.h"

#include "kit/refusal.h"
#include "runtime/stage.h"
#include "shell/game_context.h"

namespace game {
namespace {

constexpr const char* kHeldTaps = "heldTaps";

}  // namespace

Demonstration::Demonstration(rt::Clip& owner, DemonstrationPlan plan, std::function<void()> armButtons,
                             std::function<void()> clearEntry)
    : owner_(owner), plan_(plan), armButtons_(std::move(armButtons)), clearEntry_(std::move(clearEntry)) {}

void Demonstration::start() { startAfter(plan_.firstDelayMs); }

void Demonstration::start(int first, int last) {
    // The range is stored in the plan, so a later replay shows this same part of the row.
    plan_.first = first;
    plan_.last = last;
    start();
}

void Demonstration::startAfter(double firstDelayMs) {
    // A start during a show drops the booked step; otherwise two chains of steps would both
    // advance next_.
    if (pending_) owner_.cancel(pending_);
    running_ = true;
    next_ = plan_.first;
    GameContext::of(owner_).lockInput();
    backSpotReacts(false);
    owner_.requireChild("cue").gotoAndStop("watch");
    owner_.requireChild("replay_btn").gotoAndStop("held");
    owner_.stage().onRelease(owner_, kHeldTaps, [this](const rt::PointerInfo& tap) { heldTap(tap); });
    pending_ = owner_.after(firstDelayMs, [this] { step(); });
}

void Demonstration::step() {
    pending_ = {};
    // With first 1 and last 3, the fourth call ends the show, one stepMs after the third button
    // began.
    if (next_ > plan_.last) {
        finish();
        return;
    }
    GameContext::of(owner_).lockInput();
    // A missing child is skipped but still takes up its stepMs.
    if (rt::Clip* shown = owner_.child(plan_.stem, next_)) shown->gotoAndPlay(2);
    ++next_;
    pending_ = owner_.after(plan_.stepMs, [this] { step(); });
}

void Demonstration::finish() {
    running_ = false;
    owner_.stage().offRelease(owner_, kHeldTaps);
    owner_.requireChild("cue").gotoAndStop("turn");
    rt::Clip& replayButton = owner_.requireChild("replay_btn");
    replayButton.gotoAndStop("ready");
    replayButton.arm(rt::PointerEvent::Click, "replayFun", [this](const rt::PointerInfo&) { replay(); });
    backSpotReacts(true);
    GameContext::of(owner_).unlockInput();
    armButtons_();
}

// Without a named spot, a parent or the child itself, nothing is switched.
void Demonstration::backSpotReacts(bool reacts) const {
    if (!plan_.backSpot) return;
    const rt::Clip* holder = plan_.backSpotOnParent ? owner_.parent() : &owner_;
    if (!holder) return;
    if (rt::Clip* back = holder->child(plan_.backSpot)) back->mouseEnabled = back->mouseChildren = reacts;
}

// While the show holds input a tap reaches no clip; the one that started the
// show (its release still under way) reached its spot and is not held. A
// held tap gets the game's refusal and the cue pulses to point at "Watch".
void Demonstration::heldTap(const rt::PointerInfo& tap) {
    if (tap.target) return;
    refuse(owner_);
    rt::Clip* cue = &owner_.requireChild("cue");
    owner_.stage().tween(*cue, {.seconds = kHeldPulseSeconds,
                                .props = {{rt::Prop::Scale, 1, {kHeldPulseScale}}},
                                .onComplete = [cue] { cue->scaleX = cue->scaleY = 1; }});
}

void Demonstration::replay() {
    if (running_) return;
    clearEntry_();
    start();
}

}  // namespace game
