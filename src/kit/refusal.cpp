#include "kit/refusal.h"

#include <vector>

#include "runtime/hit_test.h"
#include "runtime/stage.h"
#include "runtime/tap_mark.h"
#include "runtime/tween.h"
#include "shell/game_context.h"

namespace game {
namespace {

constexpr const char* kMarkName = "refusalMark";
constexpr const char* kSound = "refuse";
constexpr double kSeconds = 0.45;
// Sideways steps of the wobble, in stage pixels, dying away.
constexpr float kWobble[] = {6, -6, 4, -3, 1.5f};

const rt::BitmapPtr& refusalRing() {
    static const rt::BitmapPtr ring = rt::ringPicture({.radius = 20, .width = 4, .color = {232, 96, 80, 255}});
    return ring;
}

// Where the player tapped, when that was on the clip; else its middle.
rt::Point refusalPoint(const rt::Clip& clip) {
    rt::Point pointer = clip.stage().pointer();
    rt::Box box = rt::stageBounds(clip);
    const bool onIt = pointer.x >= box.left && pointer.x <= box.right && pointer.y >= box.top && pointer.y <= box.bottom;
    if (box.empty() || onIt) return pointer;
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

void wobbleAndFade(rt::Clip& mark) {
    rt::Clip* self = &mark;
    // Sideways steps are in the units of the clip the mark is on.
    const float step = 1 / rt::stageMatrix(*mark.parent()).scale();
    std::vector<float> through;
    for (float dx : kWobble) through.push_back(mark.x + dx * step);
    rt::TweenPlan plan{kSeconds,
                       {{rt::Prop::X, mark.x, through}, {rt::Prop::Alpha, 0, {1, 1, 1}}},
                       rt::Ease::Linear,
                       [self] {
                           if (rt::Clip* owner = self->parent()) owner->removeChild(self);
                       }};
    mark.stage().tween(mark, std::move(plan));
}

}  // namespace

void refuse(rt::Clip& clip) {
    if (clip.discarded()) return;
    if (rt::Clip* old = clip.child(kMarkName)) clip.removeChild(old);
    if (rt::Clip* mark = rt::addTapMark(clip, refusalPoint(clip), refusalRing(), kMarkName)) wobbleAndFade(*mark);
    GameContext::of(clip).playSound(kSound);
}

bool showsRefusal(const rt::Clip& clip) { return clip.child(kMarkName) != nullptr; }

}  // namespace game
