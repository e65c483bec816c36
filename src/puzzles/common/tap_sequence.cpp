#include "puzzles/common/tap_sequence.h"

#include "kit/refusal.h"
#include "puzzles/common/demonstration.h"
#include "runtime/stage.h"
#include "shell/game_context.h"

namespace game {

TapSequence::TapSequence(rt::Clip& panel, const TapSequenceMember& member, std::function<void()> solvedStep)
    : panel_(panel), member_(member), solvedStep_(std::move(solvedStep)), marker_(panel, member.clues) {}

void TapSequence::reset() {
    str1 = member_.solution;
    startAgain();
    marker_.show();
}

void TapSequence::startAgain() {
    str.clear();
    if (member_.glow)
        for (int k = 1; k <= member_.buttons; ++k)
            if (rt::Clip* button = panel_.child("m", k)) button->filters.clear();
}

void TapSequence::armButtons() {
    for (int k = 1; k <= member_.buttons; ++k) {
        rt::Clip* button = panel_.child("m", k);
        if (!button) continue;
        button->arm(rt::PointerEvent::Click, "btnFun", [this, button](const rt::PointerInfo&) { tap(*button); });
    }
}

namespace {

void scaleTo(rt::Clip& button, float scale, rt::Action then) {
    button.stage().tween(button, {.seconds = TapSequence::kSqueezeSeconds,
                                  .props = {{rt::Prop::Scale, scale}},
                                  .onComplete = std::move(then)});
}

}  // namespace

// Input is locked only while the button squeezes; a tap during the
// scale-back is taken and runs its own pair of tweens. The unlock belongs to
// the panel: an earlier tap's check may move the panel on to its reward
// while this button is still squeezed, and the button goes with its frame.
void TapSequence::tap(rt::Clip& button) {
    str += button.name();
    if (member_.playsButton) button.gotoAndPlay(2);
    if (member_.glow) button.filters = {*member_.glow};  // the marker, once however often tapped
    GameContext::of(panel_).lockInput();
    panel_.after(kSqueezeSeconds * 1000, [this] { releaseLock(); });
    rt::Clip* pressed = &button;
    scaleTo(button, kSqueezeScale, [this, pressed] { scaleTo(*pressed, 1, [this] { check(); }); });
}

// A demonstration that started meanwhile holds the lock until its end.
void TapSequence::releaseLock() {
    if (demonstration_ && demonstration_->running()) return;
    GameContext::of(panel_).unlockInput();
}

void TapSequence::check() {
    if (judge_) {
        judge_();
        return;
    }
    MyVar& flags = GameContext::of(panel_).flags();
    if (flags.*member_.solved) return;
    // A whole entry that is wrong is refused, and the next tap begins a new one.
    if (str.size() >= str1.size() && str != str1) {
        startAgain();
        refuse(panel_);
        return;
    }
    if (str != str1) return;
    if (!marker_.admits()) {
        str.clear();
        return;
    }
    flags.*member_.solved = true;
    solvedStep_();
}

}  // namespace game
