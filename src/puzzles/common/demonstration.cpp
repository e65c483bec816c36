#include "puzzles/common/demonstration.h"

#include "shell/game_context.h"

namespace game {

Demonstration::Demonstration(rt::Clip& owner, DemonstrationPlan plan, std::function<void()> armButtons)
    : owner_(owner), plan_(plan), armButtons_(std::move(armButtons)) {}

void Demonstration::start() {
    if (pending_) owner_.cancel(pending_);
    running_ = true;
    next_ = plan_.first;
    GameContext::of(owner_).lockInput();
    backSpotReacts(false);
    pending_ = owner_.after(plan_.firstDelayMs, [this] { step(); });
}

void Demonstration::start(int first, int last) {
    plan_.first = first;
    plan_.last = last;
    start();
}

void Demonstration::step() {
    pending_ = {};
    if (next_ > plan_.last) {
        finish();
        return;
    }
    GameContext::of(owner_).lockInput();
    if (rt::Clip* shown = owner_.child(plan_.stem, next_)) shown->gotoAndPlay(2);
    ++next_;
    pending_ = owner_.after(plan_.stepMs, [this] { step(); });
}

void Demonstration::finish() {
    running_ = false;
    backSpotReacts(true);
    GameContext::of(owner_).unlockInput();
    armButtons_();
}

void Demonstration::backSpotReacts(bool reacts) const {
    if (!plan_.backSpot) return;
    const rt::Clip* holder = plan_.backSpotOnParent ? owner_.parent() : &owner_;
    if (!holder) return;
    if (rt::Clip* back = holder->child(plan_.backSpot)) back->mouseEnabled = back->mouseChildren = reacts;
}

}  // namespace game
