/*
 * Turns a table of stages into frame actions and spot handlers. The constructor hooks arrive to
 * each stage's frame; arrive either jumps to a later stage or runs the stage's arm. tapOnce,
 * useItem and pickUp build those arms, and the first two play the clip on towards its next stage.
 */
#include "puzzles/common/staged_clip.h"

#include "shell/game_context.h"

namespace game {
namespace {

void moveOn(rt::Clip& clip, const NextFrame& next) { clip.gotoAndPlay(next.frame.resolve(clip)); }

}  // namespace

StageArm tapOnce(const char* spot, Flag flag, NextFrame next) {
    return [spot, flag, next](rt::Clip& clip) {
        rt::Clip* self = &clip;
        clickOnce(clip, spot, "onceFun", [self, flag, next] {
            // Set before the clip moves on, so the flag tests of the next stage already see it.
            if (flag) GameContext::of(*self).flags().*flag = true;
            moveOn(*self, next);
        });
    };
}

StageArm useItem(const char* spot, Item item, Flag flag, NextFrame next) {
    return [spot, item, flag, next](rt::Clip& clip) {
        rt::Clip* self = &clip;
        useSpot(clip, spot, item, {flag}, [self, next] { moveOn(*self, next); });
    };
}

StageArm pickUp(const char* spot, Flag taken, Item item) {
    return [spot, taken, item](rt::Clip& clip) { pickUpSpot(clip, spot, taken, item); };
}

StagedClip::StagedClip(const rt::ClipInit& init, const StagedPlan& plan) : GameClip(init) {
    // Each action keeps a reference into the plan's own stages, not a copy.
    for (const Stage& stage : plan.stages) onFrame(stage.frame, [this, &stage] { arrive(stage); });
    for (const Span& span : plan.locks) lockSpan(span);
}

void StagedClip::arrive(const Stage& stage) {
    stop();
    if (stage.before) stage.before(*this);
    // The first set flag wins, and the return leaves this stage's spot unarmed.
    for (const FlagState& later : stage.later) {
        if (flags().*later.flag) {
            gotoAndStop(later.frame.resolve(*this));
            return;
        }
    }
    if (stage.arm) stage.arm(*this);
}

}  // namespace game
