/*
 * Works out the colour of a fill at a point: the point is projected onto the gradient's line, the
 * position is held between the two end colours, and their mixture gets the shape's alpha.
 */
#include "platform/sdl/paint_style.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// Rounds to the nearest step, then limits to a byte: 127.5 gives 128.
std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

rt::Color withAlpha(rt::Color c, float alpha) {
    c.a = channel(static_cast<float>(c.a) * alpha);
    return c;
}

rt::Color mix(rt::Color a, rt::Color b, float t) {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) {
        return channel(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

std::optional<FillStyle> FillStyle::of(const rt::Shape& shape) {
    if (!shape.fill && !shape.gradient) return std::nullopt;
    FillStyle style;
    // A gradient wins when the shape has a flat fill too.
    if (shape.gradient) style.gradient_ = shape.gradient;
    else style.flat_ = *shape.fill;
    style.alpha_ = shape.alpha;
    return style;
}

float FillStyle::along(rt::Point p) const {
    if (!gradient_) return 0;
    float dx = gradient_->to.x - gradient_->from.x, dy = gradient_->to.y - gradient_->from.y;
    float len2 = dx * dx + dy * dy;
    // Ends that coincide give no direction and would divide by zero.
    if (len2 <= 0) return 0;
    // Not clamped, since the mesh cuts triangles by values outside 0 to 1: from (0,0) to (10,0),
    // the point (15,3) gives 1.5.
    return ((p.x - gradient_->from.x) * dx + (p.y - gradient_->from.y) * dy) / len2;
}

rt::Color FillStyle::at(rt::Point p) const {
    if (!gradient_) return withAlpha(flat_, alpha_);
    return withAlpha(mix(gradient_->start, gradient_->end, std::clamp(along(p), 0.f, 1.f)), alpha_);
}

}  // namespace desktop
