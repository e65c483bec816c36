/*
 * Fits the stage into a window at the largest whole-pixel size that keeps its proportions, and
 * builds the one matrix that the conversions both ways share.
 */
#include "render/viewport.h"

#include <algorithm>
#include <cmath>

namespace render {

Viewport::Viewport(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    const double scale =
        std::min(static_cast<double>(width_) / rt::kStageWidth, static_cast<double>(height_) / rt::kStageHeight);
    // Whole pixels, so the picture's edges and the bars meet on a pixel line.
    picture_.w = std::clamp(static_cast<int>(std::lround(rt::kStageWidth * scale)), 1, width_);
    picture_.h = std::clamp(static_cast<int>(std::lround(rt::kStageHeight * scale)), 1, height_);
    picture_.x = (width_ - picture_.w) / 2;
    picture_.y = (height_ - picture_.h) / 2;
    // The scales come from the rounded picture size, not from `scale`, so the stage's corners land
    // exactly on the picture's.
    toWindow_ = {static_cast<float>(picture_.w) / rt::kStageWidth, 0, 0,
                 static_cast<float>(picture_.h) / rt::kStageHeight, static_cast<float>(picture_.x),
                 static_cast<float>(picture_.y)};
}

std::optional<rt::Point> Viewport::toStage(rt::Point window) const {
    // Half-open ranges: a position exactly on the picture's right or bottom edge already counts as
    // bar.
    const bool inside = window.x >= picture_.x && window.x < picture_.x + picture_.w && window.y >= picture_.y &&
                        window.y < picture_.y + picture_.h;
    if (!inside) return std::nullopt;
    return toStageAnywhere(window);
}

}  // namespace render
