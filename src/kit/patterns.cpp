/*
 * Turns progress flags into a clip's look and arms spots that answer once. restoreOrArm calls
 * `arm` only when restoreFromFlags found no true flag, so a clip either shows a reached state or
 * gets armed.
 */
#include "kit/patterns.h"

#include "shell/game_context.h"

namespace game {

int FrameRef::resolve(const rt::Clip& clip) const {
    // A label wins over the number, which stays 0 in a FrameRef built from a label.
    if (!label.empty()) return clip.frameOf(label);
    return number == kLast ? clip.totalFrames() : number;
}

bool restoreFromFlags(rt::Clip& clip, std::span<const FlagState> states) {
    clip.stop();
    const MyVar& flags = GameContext::of(clip).flags();
    for (const FlagState& state : states) {
        if (flags.*state.flag) {
            // The first match ends the search: with states {B, A} and both flags true, B's frame
            // is shown and A is never tested.
            clip.gotoAndStop(state.frame.resolve(clip));
            return true;
        }
    }
    return false;
}

void restoreOrArm(rt::Clip& clip, std::initializer_list<FlagState> states, const std::function<void()>& arm) {
    if (!restoreFromFlags(clip, states)) arm();
}

bool allSet(const MyVar& vars, const std::vector<Flag>& flags) {
    for (Flag flag : flags)
        if (!(vars.*flag)) return false;
    return true;
}

void armOnce(rt::Clip& spot, const std::string& handler, std::function<void()> then) {
    rt::Clip* self = &spot;
    spot.arm(rt::PointerEvent::Click, handler, [self, handler, then = std::move(then)](const rt::PointerInfo&) {
        self->disarm(rt::PointerEvent::Click, handler);
        then();
    });
}

void clickOnce(rt::Clip& clip, std::string_view spotName, const std::string& handler, std::function<void()> then) {
    armOnce(clip.requireChild(spotName), handler, std::move(then));
}

}  // namespace game
