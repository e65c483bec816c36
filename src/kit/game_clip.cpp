#include "shell/puzzle_clip.h"

#include "runtime/stage.h"

namespace game {
void PuzzleClip::onFrame(FrameRef frame, std::function<void()> action) {
    const int number = frame.resolve(*this);
    std::vector<std::function<void()>>& actions = frameTable_[number];
    if (actions.empty()) frameAction(number, [this, number] { runFrame(number); });
    actions.push_back(std::move(action));
}

void PuzzleClip::runFrame(int frame) {
    const std::vector<std::function<void()>>& actions = frameTable_[frame];
    for (std::size_t k = 0; k < actions.size() && !discarded(); ++k) actions[k]();
}

void PuzzleClip::lockSpan(const Span& span) {
    if (span.lockAt > 0) onFrame(span.lockAt, [this] { game().lockInput(); });
    if (span.unlockAt > 0) onFrame(span.unlockAt, [this] { game().unlockInput(); });
    if (span.endAt > 0) onFrame(span.endAt, [this] { stop(); });
}

rt::TweenId PuzzleClip::tween(rt::Clip& target, rt::TweenPlan plan) {
    if (plan.onComplete) {
        plan.onComplete = [self = weak_from_this(), done = std::move(plan.onComplete)] {
            auto clip = self.lock();
            if (clip && !clip->discarded()) done();
        };
    }
    return stage().tween(target, std::move(plan));
}

}  // namespace game
