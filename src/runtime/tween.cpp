/*
 * Moves numeric clip properties along timed curves. Starting a tween records each property's
 * current value as the first point of a track; stepping turns elapsed time into eased progress,
 * writes the value found on the track and runs the completions last. Stopping a tween only marks
 * it dead, and the next step removes it, so the engine's size still counts it until then. Times
 * are milliseconds on the caller's clock.
 */
#include "runtime/tween.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Scale overlaps both single axes, while ScaleX and ScaleY are independent and may run in separate
// tweens at once.
bool touches(Prop a, Prop b) {
    if (a == b) return true;
    auto isScale = [](Prop p) { return p == Prop::Scale || p == Prop::ScaleX || p == Prop::ScaleY; };
    return (a == Prop::Scale && isScale(b)) || (b == Prop::Scale && isScale(a));
}

}  // namespace

TweenId TweenEngine::start(Clip& target, TweenPlan plan, double now) {
    Tween tween{TweenId(nextId_++), &target, {}, now, plan.seconds * 1000.0, plan.ease, std::move(plan.onComplete)};
    for (auto& to : plan.props) {
        takeOver(target, to.prop);
        // The start is the value the clip has now, so an X taken over at 50 on its way to 100
        // carries on from 50 without a jump.
        Track track{to.prop, {read(target, to.prop)}};
        track.points.insert(track.points.end(), to.through.begin(), to.through.end());
        track.points.push_back(to.to);
        tween.tracks.push_back(std::move(track));
    }
    tweens_.push_back(std::move(tween));
    return tweens_.back().id;
}

void TweenEngine::takeOver(const Clip& target, Prop prop) {
    for (auto& t : tweens_) {
        if (t.dead || t.target != &target) continue;
        std::erase_if(t.tracks, [&](const Track& tr) { return touches(tr.prop, prop); });
        // A tween stripped of its last track dies without running onComplete; one that keeps
        // another track plays on and still completes.
        if (t.tracks.empty()) t.dead = true;
    }
}

void TweenEngine::kill(TweenId id) {
    for (auto& t : tweens_)
        if (t.id == id) t.dead = true;
}

void TweenEngine::killAllOf(const Clip& target) {
    for (auto& t : tweens_)
        if (t.target == &target) t.dead = true;
}

bool TweenEngine::moving(const Clip& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return !t.dead && t.target == &target; });
}

void TweenEngine::step(double now) {
    // Tweens started by a completion step join from the next step on.
    std::size_t count = tweens_.size();
    struct Completion {
        std::weak_ptr<Clip> target;
        Action action;
    };
    std::vector<Completion> completions;
    for (std::size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.dead) continue;
        double elapsed = now - t.startMs;
        // A duration of zero or less counts as finished at the first step, which also avoids
        // dividing by it.
        float linear = t.durationMs <= 0 ? 1.f : static_cast<float>(std::clamp(elapsed / t.durationMs, 0.0, 1.0));
        float progress = ease(t.ease, linear);
        for (auto& track : t.tracks) apply(*t.target, track.prop, along(track.points, progress));
        if (linear >= 1.f) {
            t.dead = true;
            // Completions wait until the loop is over, since an action may start tweens and
            // reallocate tweens_ while t still refers into it. The weak pointer lets a target
            // destroyed by an earlier action be noticed.
            if (t.onComplete) completions.push_back({t.target->weak_from_this(), std::move(t.onComplete)});
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    // An earlier completion may have discarded the clip of a later one.
    for (auto& done : completions) {
        auto target = done.target.lock();
        if (target && !target->discarded()) done.action();
    }
}

float TweenEngine::along(const std::vector<float>& p, float progress) {
    int segments = static_cast<int>(p.size()) - 1;
    if (segments == 1) return p[0] + (p[1] - p[0]) * progress;
    // A Catmull-Rom curve through every point, one segment per pair, so the
    // value passes exactly through each intermediate value. An easing that
    // overshoots carries the first or last segment on past its end.
    float s = progress * segments;
    // At progress 1, s equals segments, so the clamp keeps the last segment with u at 1. With
    // points 0, 10, 20 and progress 0.25, s is 0.5, i is 0, u is 0.5 and the result is 4.375.
    int i = std::clamp(static_cast<int>(std::floor(s)), 0, segments - 1);
    float u = s - i;
    float p0 = p[std::max(i - 1, 0)], p1 = p[i], p2 = p[i + 1];
    float p3 = p[std::min(i + 2, segments)];
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 +
                   (-p0 + 3 * p1 - 3 * p2 + p3) * u3);
}

void TweenEngine::apply(Clip& c, Prop prop, float v) {
    switch (prop) {
        case Prop::X: c.x = v; break;
        case Prop::Y: c.y = v; break;
        case Prop::ScaleX: c.scaleX = v; break;
        case Prop::ScaleY: c.scaleY = v; break;
        case Prop::Scale: c.scaleX = c.scaleY = v; break;
        case Prop::Alpha: c.alpha = v; break;
        case Prop::Brightness: c.brightness = v; break;
    }
}

float TweenEngine::read(const Clip& c, Prop prop) {
    switch (prop) {
        case Prop::X: return c.x;
        case Prop::Y: return c.y;
        // A Scale track starts from scaleX alone, and apply then writes its values to both axes.
        case Prop::ScaleX:
        case Prop::Scale: return c.scaleX;
        case Prop::ScaleY: return c.scaleY;
        case Prop::Alpha: return c.alpha;
        case Prop::Brightness: return c.brightness;
    }
    return 0;
}

}  // namespace rt
