/*
 * Renders a flake shape into the finished bitmap for one depth: it is drawn to scale, then blurred
 * within a margin reserved around it.
 */
#include "effects/flake_pictures.h"

#include <algorithm>
#include <memory>

#include "runtime/bitmap_drawing.h"

namespace game {

namespace {

constexpr float kDefaultRadius = 5;
constexpr int kBlurPasses = 2;
constexpr double kNearestSize = 6;

}  // namespace

FlakeSample defaultFlakeSample() {
    auto circle = std::make_shared<rt::Bitmap>(rt::filledCircle(kDefaultRadius, {255, 255, 255, 255}));
    return {circle, kDefaultRadius, kDefaultRadius};
}

rt::BitmapPtr renderFlake(const FlakeSample& sample, int depth, double blurCoeff) {
    const double blur = std::max(0.0, flakeBlur(depth, blurCoeff));
    const double w = sample.picture ? sample.picture->width() : 0, h = sample.picture ? sample.picture->height() : 0;
    // The blur spreads to both sides: w = 20 and blur 5.6 give 1 + int(31.2) = 32. A missing
    // picture counts as 0 by 0.
    auto out = std::make_shared<rt::Bitmap>(1 + static_cast<int>(2 * blur + w), 1 + static_cast<int>(2 * blur + h));
    if (!sample.picture) return out;
    const float scale = static_cast<float>(flakeSize(depth) / kNearestSize);
    // The origin shrinks with the shape, so the scaled origin is subtracted to put that point at
    // the middle.
    const rt::Point at{static_cast<float>(blur + w / 2) - sample.originX * scale,
                       static_cast<float>(blur + h / 2) - sample.originY * scale};
    rt::drawBitmap(*sample.picture, *out, scale, at, true);
    rt::blurBitmap(*out, static_cast<float>(blur), static_cast<float>(blur), kBlurPasses);
    return out;
}

}  // namespace game
