#pragma once
// Drawing on bitmaps without a renderer: one bitmap scaled onto another, a
// box blur, a filled circle. The snow renders its flakes with these once,
// when it is built; the renderer samples scaled pictures with them.

#include "runtime/art_model.h"
#include "runtime/bitmap.h"

namespace rt {

// Draws `source` over `target`, scaled by `scale`, its top-left corner at
// `at` (target pixels). `smooth` samples between pixels; otherwise nearest.
void drawBitmap(const Bitmap& source, Bitmap& target, float scale, Point at, bool smooth);

// The premultiplied colour of `source` at (u, v), in its pixels (a pixel's
// centre at its index + 0.5), weighed between the four nearest pixels; along
// the edges the edge pixels hold.
std::uint32_t sampleBetween(const Bitmap& source, float u, float v);

// `source` scaled by `scaleX` across and `scaleY` down, sampled between its
// pixels: ceil(width × scaleX) by ceil(height × scaleY) pixels.
Bitmap scaledBitmap(const Bitmap& source, float scaleX, float scaleY);

// Blurs by `amountX` and `amountY` pixels (the width of the box), `passes`
// times over: two passes soften like a bell.
void blurBitmap(Bitmap& bitmap, float amountX, float amountY, int passes);

// A circle of `radius` filled with `color`, its edge smoothed, in a bitmap
// of 2 × radius square whose centre is the circle's.
Bitmap filledCircle(float radius, Color color);

}  // namespace rt
