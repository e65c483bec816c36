/*
 * Scatters the flakes and moves them tick by tick. build renders one bitmap per sample and depth,
 * shared by that layer's flakes, and fills bitmaps and drift together, so index i means the same
 * flake in both. move relies on that pairing and writes the new positions straight into the clips.
 */
#include "effects/snow_layers.h"

#include <memory>

namespace game {

namespace {

double wrappedY(double y, const SnowArea& area) { return y > area.height ? SnowLayers::kReentry : y; }

double wrappedX(double x, const SnowArea& area) {
    if (x > area.width) return SnowLayers::kReentry;
    // A flake drifting left goes on to -16 before it returns at the right edge: with width 640,
    // -10 stays and -17 becomes 640.
    if (x < SnowLayers::kReentry) return area.width;
    return x;
}

}  // namespace

void SnowLayers::build(rt::Clip& container, const std::vector<FlakeSample>& samples, double blurCoeff, int perLayer,
                       SnowArea area, rt::Random& random) {
    layers_.clear();
    for (int depth = 0; depth < kSnowDepths; ++depth) {
        std::vector<rt::BitmapPtr> pictures;
        for (const FlakeSample& sample : samples) pictures.push_back(renderFlake(sample, depth, blurCoeff));
        Layer layer;
        layer.size = flakeSize(depth);
        layer.clip = container.addChild(
            std::make_shared<rt::Clip>(rt::ClipInit{&container.stage(), nullptr, "layer" + std::to_string(depth)}));
        layer.clip->mouseEnabled = layer.clip->mouseChildren = false;
        for (int i = 0; i < perLayer; ++i) {
            float x = static_cast<float>(random.uniform(0, area.width));
            float y = static_cast<float>(random.uniform(0, area.height));
            layer.clip->bitmaps.push_back({pictures[i % pictures.size()], x, y, false});
            // Sideways speed scales with size: up to 6 a tick either way at depth 0, about 0.49 at
            // 31.
            layer.drift.push_back(layer.size * random.uniform(-1, 1));
        }
        layers_.push_back(std::move(layer));
    }
}

void SnowLayers::move(const SnowStep& step) {
    for (int depth = 0; depth < layerCount(); ++depth) {
        const int steps = depth < kFirstSlowLayer ? 1 : (step.slowLayersMove ? 2 : 0);
        // A skipped layer is not stretched either, so a step that resizes needs slowLayersMove
        // set.
        if (steps == 0) continue;
        Layer& layer = layers_[depth];
        // At gravity 0.4, depth 0 falls 2.4 a tick; depth 8, size about 1.53, falls 1.23 every
        // second tick.
        const double dy = steps * layer.size * step.gravity;
        const double windX = layer.size * step.wind;
        auto& flakes = layer.clip->bitmaps;
        for (std::size_t i = 0; i < flakes.size(); ++i) {
            const double x = wrappedX(flakes[i].x + steps * (layer.drift[i] + windX), step.area);
            const double y = wrappedY(flakes[i].y + dy, step.area);
            flakes[i].x = static_cast<float>(x * step.stretchX);
            flakes[i].y = static_cast<float>(y * step.stretchY);
        }
    }
}

int SnowLayers::flakeCount() const {
    int count = 0;
    for (const Layer& layer : layers_) count += static_cast<int>(layer.drift.size());
    return count;
}

}  // namespace game
