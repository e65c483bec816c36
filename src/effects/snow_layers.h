#pragma once
// The falling flakes: 32 layer clips, depth 0 (nearest, largest) drawn
// lowest, each holding its flakes as placed bitmaps with a fixed drift.

#include <vector>

#include "effects/flake_pictures.h"
#include "runtime/clip.h"
#include "runtime/random.h"

namespace game {

struct SnowArea {
    double width = 0, height = 0;
};

// How far the flakes go this tick: `stretchX` and `stretchY` rescale every
// position after the move (a resize), `slowLayersMove` is the parity bit.
struct SnowStep {
    double wind = 0, gravity = 0;
    double stretchX = 1, stretchY = 1;
    bool slowLayersMove = true;
    SnowArea area;
};

class SnowLayers {
public:
    // Layers below this one move every tick; the deeper ones every other
    // tick by twice the step.
    static constexpr int kFirstSlowLayer = 8;
    // Where a flake reappears past the bottom or right edge.
    static constexpr double kReentry = -16;

    // Adds the layer clips to `container`, `perLayer` flakes each, the i-th
    // of a layer drawn from sample i modulo the samples, scattered over `area`.
    void build(rt::Clip& container, const std::vector<FlakeSample>& samples, double blurCoeff, int perLayer,
               SnowArea area, rt::Random& random);
    void move(const SnowStep& step);

    int flakeCount() const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    rt::Clip& layer(int depth) const { return *layers_[depth].clip; }
    double drift(int depth, int flake) const { return layers_[depth].drift[flake]; }

private:
    struct Layer {
        rt::Clip* clip = nullptr;  // owned by the container
        double size = 1;
        std::vector<double> drift;
    };

    std::vector<Layer> layers_;
};

}  // namespace game
