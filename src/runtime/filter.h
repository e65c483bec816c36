#pragma once
// Filters recorded on a clip; the renderer draws them.

#include "runtime/art_model.h"

namespace rt {

struct Filter {
    enum class Kind { Glow, Blur };
    Kind kind = Kind::Glow;
    Color color{255, 255, 0, 255};
    float blurX = 6, blurY = 6;
    float strength = 2;

    static Filter glow(Color c, float blur = 8, float strength = 2) { return {Kind::Glow, c, blur, blur, strength}; }
    static Filter blur(float amount) { return {Kind::Blur, {}, amount, amount, 1}; }
};

}  // namespace rt
