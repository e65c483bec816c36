#pragma once
// The colour a shape's fill has at a point: its flat fill or its linear
// gradient, with the shape's own alpha applied.

#include <optional>

#include "runtime/art_model.h"

namespace desktop {

rt::Color withAlpha(rt::Color c, float alpha);
rt::Color mix(rt::Color a, rt::Color b, float t);

class FillStyle {
public:
    // Empty when the shape has neither fill nor gradient.
    static std::optional<FillStyle> of(const rt::Shape& shape);

    bool isGradient() const { return gradient_.has_value(); }
    // Position along the gradient: 0 at its first colour, 1 at its second.
    float along(rt::Point p) const;
    rt::Color at(rt::Point p) const;

private:
    rt::Color flat_;
    std::optional<rt::LinearGradient> gradient_;
    float alpha_ = 1;
};

}  // namespace desktop
