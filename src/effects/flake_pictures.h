#pragma once
// The flakes' pictures: each flake shape drawn once per depth, scaled and
// blurred as that depth asks, so a tick only moves finished bitmaps.

#include <vector>

#include "runtime/bitmap.h"

namespace game {

constexpr int kSnowDepths = 32;

// Size of a flake at `depth` (0 nearest): 6 at depth 0, about 0.49 at 31.
inline double flakeSize(int depth) { return 330.0 / (55 + 20 * depth); }

// Blur of a flake at `depth`: falling off from 14 × coeff to 2 × coeff at depth 6.
inline double flakeBlur(int depth, double blurCoeff) {
    return depth <= 6 ? blurCoeff * (14 - 2 * depth) : 2 * blurCoeff;
}

// A flake shape and the point of it that sits where the flake is.
struct FlakeSample {
    rt::BitmapPtr picture;
    float originX = 0, originY = 0;
};

// A white circle of radius 5 around its origin: the flake when the art names none.
FlakeSample defaultFlakeSample();

// `sample` at `depth`: scaled by size / 6 and blurred, in a transparent
// bitmap of 1 + (2 × blur + w) by 1 + (2 × blur + h) pixels with the
// sample's origin at (blur + w / 2, blur + h / 2).
rt::BitmapPtr renderFlake(const FlakeSample& sample, int depth, double blurCoeff);

}  // namespace game
