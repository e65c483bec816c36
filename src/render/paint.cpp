/*
 * Applies a paint to a colour: a tint replaces red, green and blue, while the alphas multiply.
 */
#include "render/paint.h"

#include <algorithm>
#include <cmath>

namespace render {

rt::Color Paint::apply(rt::Color c) const {
    float a = static_cast<float>(c.a) * alpha;
    if (tint) {
        // Alpha 200 under paint alpha 0.5 and tint alpha 128 gives 50.
        a *= static_cast<float>(tint->a) / 255.f;
        c = {tint->r, tint->g, tint->b, c.a};
    }
    return {c.r, c.g, c.b, static_cast<std::uint8_t>(std::clamp(std::lround(a), 0L, 255L))};
}

rt::Color Paint::clear(rt::Color c) const {
    rt::Color out = apply(c);
    out.a = 0;
    return out;
}

}  // namespace render
