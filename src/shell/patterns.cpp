/*
 * Helpers that clips call while being set up: one group puts a clip back on the frame its saved
 * flags call for, the other ties the root's input lock to frames of an animation.
 */
#include "shell/patterns.h"

#include "shell/ads.h"

namespace game {

int FrameRef::resolve(const rt::Clip& clip) const {
    if (!label.empty()) return clip.frameOf(label);
    // A label takes precedence over the number. In a clip of 12 frames, kLast resolves to 12.
    return number == kLast ? clip.totalFrames() : number;
}

bool restoreFromFlags(rt::Clip& clip, std::initializer_list<FlagState> states) {
    clip.stop();
    const MyVar& flags = vars(clip);
    for (const FlagState& state : states) {
        // The list order is the priority: with two flags set, the earlier entry picks the frame
        // and the later one is ignored.
        if (flags.*state.flag) {
            clip.gotoAndStop(state.frame.resolve(clip));
            return true;
        }
    }
    return false;
}

void restoreOrArm(rt::Clip& clip, std::initializer_list<FlagState> states, const std::function<void()>& arm) {
    if (!restoreFromFlags(clip, states)) arm();
}

void lockInput(const rt::Clip& clip) { root(clip).DisabledFunc(); }

void unlockInput(const rt::Clip& clip) { root(clip).EnabledFunc(); }

void lockWhileAnimating(rt::Clip& clip, const LockSpan& span) {
    rt::Clip* self = &clip;
    // A frame of 0 or less registers no action.
    if (span.stopAt > 0) clip.frameAction(span.stopAt, [self] { self->stop(); });
    if (span.lockAt > 0) clip.frameAction(span.lockAt, [self] { lockInput(*self); });
    if (span.unlockAt > 0) clip.frameAction(span.unlockAt, [self] { unlockInput(*self); });
    if (span.endAt > 0) clip.frameAction(span.endAt, [self] { self->stop(); });
}

LockedAnimation::LockedAnimation(const rt::ClipInit& init, const LockSpan& span) : Clip(init) {
    lockWhileAnimating(*this, span);
}

qwDS::qwDS(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] { mouseEnabled = mouseChildren = false; });
}

}  // namespace game
