/*
 * Works out a fill's colour at a point. FillStyle::at turns the point into a place along the
 * gradient, colourAlong finds the two stops around it and mixes them, and the style's alpha is
 * applied last; a flat style skips straight to the alpha.
 */
#include "render/paint_style.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Rounds to the nearest whole value and clamps, so an alpha above 1 saturates at 255 instead of
// wrapping round.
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

rt::Color colourAlong(const rt::Gradient& g, float t) {
    t = std::clamp(t, 0.f, 1.f);
    float lastAt = 0;
    rt::Color last = g.start;
    for (const rt::GradientStop& stop : g.between) {
        // Stops must be in rising order, as the first one at or past t ends the search. For metal,
        // t = 0.24 is halfway from 0.18 to 0.3, giving alpha 75. A stop at the same place as the
        // last returns its own colour, avoiding a division by zero.
        if (t <= stop.at) return stop.at > lastAt ? mix(last, stop.color, (t - lastAt) / (stop.at - lastAt)) : stop.color;
        lastAt = stop.at, last = stop.color;
    }
    return lastAt < 1 ? mix(last, g.end, (t - lastAt) / (1 - lastAt)) : g.end;
}

std::vector<float> stopPlaces(const rt::Gradient& g) {
    std::vector<float> places{0};
    for (const rt::GradientStop& stop : g.between) places.push_back(stop.at);
    places.push_back(1);
    return places;
}

FillStyle FillStyle::of(const rt::Gradient& gradient, float alpha) {
    FillStyle style;
    style.gradient_ = gradient;
    style.alpha_ = alpha;
    return style;
}

std::optional<FillStyle> FillStyle::of(const rt::Shape& shape) {
    if (!shape.fill && !shape.gradient) return std::nullopt;
    FillStyle style;
    // A gradient wins over a flat fill when the shape has both.
    if (shape.gradient) style.gradient_ = shape.gradient;
    else style.flat_ = *shape.fill;
    style.alpha_ = shape.alpha;
    return style;
}

float FillStyle::along(rt::Point p) const {
    if (!gradient_) return 0;
    if (gradient_->radial) {
        float radius = gradient_->to.x - gradient_->from.x;
        return std::hypot(p.x - gradient_->from.x, p.y - gradient_->from.y) / radius;
    }
    float dx = gradient_->to.x - gradient_->from.x, dy = gradient_->to.y - gradient_->from.y;
    float len2 = dx * dx + dy * dy;
    // Ends that coincide give no direction, so the first colour is used throughout.
    if (len2 <= 0) return 0;
    return ((p.x - gradient_->from.x) * dx + (p.y - gradient_->from.y) * dy) / len2;
}

rt::Color FillStyle::at(rt::Point p) const {
    if (!gradient_) return withAlpha(flat_, alpha_);
    return withAlpha(colourAlong(*gradient_, along(p)), alpha_);
}

}  // namespace render
