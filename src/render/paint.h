#pragma once
// How the clips above a drawing change its colours: their alpha multiplied
// together, and a tint for the passes that draw a clip in one colour (glow,
// the white of the flash).

#include <optional>

#include "runtime/art_model.h"

namespace render {

struct Paint {
    float alpha = 1;
    std::optional<rt::Color> tint;  // replaces the colour; its alpha multiplies

    Paint times(float a) const { return {alpha * a, tint}; }
    Paint tinted(rt::Color c, float a) const { return {alpha * a, c}; }
    rt::Color apply(rt::Color c) const;
    rt::Color clear(rt::Color c) const;  // the same colour, fully transparent
};

}  // namespace render
