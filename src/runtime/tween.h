#pragma once
// Tweens: timed changes of a clip's numeric properties, stepped every display
// tick. A tween belongs to the clip it moves and dies with it.

#include <vector>

#include "runtime/clip.h"
#include "runtime/easing.h"
#include "runtime/timer_id.h"

namespace rt {

enum class Prop { X, Y, ScaleX, ScaleY, Scale, Alpha, Brightness };

struct TweenTo {
    Prop prop;
    float to;
    std::vector<float> through = {};  // values passed on the way, in order
};

struct TweenPlan {
    double seconds = 0;
    std::vector<TweenTo> props;
    Ease ease = Ease::QuadOut;
    Action onComplete = {};
};

class TweenEngine {
public:
    // Starts at `now`; takes the property over from any tween already moving it.
    TweenId start(Clip& target, TweenPlan plan, double now);
    void kill(TweenId id);
    void killAllOf(const Clip& target);
    bool moving(const Clip& target) const;
    // Moves every tween to `now`; completed ones run their completion step.
    void step(double now);
    std::size_t size() const { return tweens_.size(); }

private:
    struct Track {
        Prop prop;
        std::vector<float> points;  // start, through..., end
    };
    struct Tween {
        TweenId id;
        Clip* target;
        std::vector<Track> tracks;
        double startMs, durationMs;
        Ease ease;
        Action onComplete;
        bool dead = false;
    };

    void takeOver(const Clip& target, Prop prop);
    static void apply(Clip& c, Prop prop, float value);
    static float read(const Clip& c, Prop prop);
    static float along(const std::vector<float>& points, float progress);

    std::vector<Tween> tweens_;
    std::uint64_t nextId_ = 1;
};

}  // namespace rt
