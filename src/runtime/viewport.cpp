/*
 * Fits the stage into a window at one scale, centred with bars on the spare sides, and turns
 * window points back into stage points.
 */
#include "runtime/viewport.h"

namespace rt {

// Sizes below 1 are raised to 1, which keeps the clamps below valid.
Viewport::Viewport(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    const double scale = std::min(static_cast<double>(width_) / kStageWidth, static_cast<double>(height_) / kStageHeight);
    // Whole pixels, so the picture's edges and the bars meet on a pixel line.
    picture_.width = std::clamp(static_cast<int>(std::lround(kStageWidth * scale)), 1, width_);
    picture_.height = std::clamp(static_cast<int>(std::lround(kStageHeight * scale)), 1, height_);
    // An odd remainder goes to the right: a picture 601 wide in an 800 window starts at 99 and
    // leaves 100.
    picture_.x = (width_ - picture_.width) / 2;
    picture_.y = (height_ - picture_.height) / 2;
    toWindow_ = {static_cast<float>(picture_.width) / kStageWidth, 0, 0,
                 static_cast<float>(picture_.height) / kStageHeight, static_cast<float>(picture_.x),
                 static_cast<float>(picture_.y)};
}

std::optional<Point> Viewport::toStage(Point window) const {
    // The right and bottom edges are outside, so points on the bars give nothing.
    const bool inside = window.x >= picture_.x && window.x < picture_.x + picture_.width && window.y >= picture_.y &&
                        window.y < picture_.y + picture_.height;
    if (!inside) return std::nullopt;
    return toStageAnywhere(window);
}

}  // namespace rt
