#pragma once
// Draws the bitmaps placed on clips, blended into pixels: an unscaled bitmap
// row by row, the rest sampled through the inverse transform.

#include "render/pixels.h"
#include "runtime/bitmap.h"
#include "runtime/geometry.h"

namespace render {

// `m` takes the clip's coordinates to the pixels'.
void drawBitmap(const rt::PlacedBitmap& placed, const rt::Matrix& m, float alpha, Pixels& pixels);

}  // namespace render
