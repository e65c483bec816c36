#pragma once
// The colour a shape's fill has at a point: its flat fill or its linear or
// radial gradient, with the shape's own alpha applied.

#include <optional>
#include <vector>

#include "runtime/art_model.h"

namespace render {

rt::Color withAlpha(rt::Color c, float alpha);
rt::Color mix(rt::Color a, rt::Color b, float t);
// The gradient's colour at `t` (0: its first colour, 1: its last), clamped.
rt::Color colourAlong(const rt::Gradient& g, float t);
// Where the gradient changes from one pair of colours to the next: 0, the
// places of the colours between, 1.
std::vector<float> stopPlaces(const rt::Gradient& g);

class FillStyle {
public:
    // Empty when the shape has neither fill nor gradient.
    static std::optional<FillStyle> of(const rt::Shape& shape);
    // A gradient laid over a shape: a material's light, say.
    static FillStyle of(const rt::Gradient& gradient, float alpha);

    bool isGradient() const { return gradient_.has_value(); }
    bool isRadial() const { return gradient_ && gradient_->radial; }
    const rt::Gradient& gradient() const { return *gradient_; }
    // Position along the gradient: 0 at its first colour, 1 at its last;
    // for a radial one the distance from the centre over the radius.
    float along(rt::Point p) const;
    rt::Color at(rt::Point p) const;

private:
    rt::Color flat_;
    std::optional<rt::Gradient> gradient_;
    float alpha_ = 1;
};

}  // namespace render
