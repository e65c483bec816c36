/*
 * Builds the shared moves of clip classes on top of onFrame, which registers an action for a
 * frame, and ties tween completions to the life of the clip.
 */
#include "kit/game_clip.h"

#include "runtime/stage.h"

namespace game {

void GameClip::onFrame(const FrameRef& frame, std::function<void()> action) {
    // The frame is resolved at registration, not when it plays.
    frameAction(frame.resolve(*this), std::move(action));
}

void GameClip::stopOn(std::initializer_list<FrameRef> frames) {
    for (const FrameRef& frame : frames) onFrame(frame, [this] { stop(); });
}

void GameClip::clueFrame(const FrameRef& frame, Flag seen) {
    onFrame(frame, [this, seen] {
        stop();
        flags().*seen = true;
    });
}

void GameClip::lockSpan(const Span& span) {
    if (span.stopAt.given()) onFrame(span.stopAt, [this] { stop(); });
    if (span.lockAt.given()) onFrame(span.lockAt, [this] { game().lockInput(); });
    // A span with lockAt but no unlockAt leaves input locked until something else unlocks it.
    if (span.unlockAt.given()) onFrame(span.unlockAt, [this] { game().unlockInput(); });
    if (span.endAt.given()) onFrame(span.endAt, [this] { stop(); });
}

void GameClip::clickOnce(std::string_view spot, Flag tapped, std::function<void()> then, const std::string& handler) {
    clickOnce(spot, [this, tapped, then = std::move(then)] {
        flags().*tapped = true;
        then();
    }, handler);
}

rt::TweenId GameClip::tween(rt::Clip& target, rt::TweenPlan plan) {
    if (plan.onComplete) {
        // The weak pointer keeps a waiting tween from prolonging the clip's life. It is empty
        // inside a constructor, so a tween started there would skip its completion step; start it
        // from a frame action instead.
        plan.onComplete = [self = weak_from_this(), done = std::move(plan.onComplete)] {
            auto clip = self.lock();
            if (clip && !clip->discarded()) done();
        };
    }
    return stage().tween(target, std::move(plan));
}

}  // namespace game
