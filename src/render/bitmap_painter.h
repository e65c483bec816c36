#pragma once
// Draws the bitmaps placed on clips, blended into pixels: an unscaled bitmap
// row by row, a scaled one as its kept sprite at that scale, a turned one
// sampled through the inverse transform; scaled or turned, it is sampled
// between its pixels.

#include "render/pixels.h"
#include "render/scaled_sprites.h"
#include "runtime/bitmap.h"
#include "runtime/geometry.h"

namespace render {

class BitmapPainter {
public:
    // `m` takes the clip's coordinates to the pixels'.
    void draw(const rt::PlacedBitmap& placed, const rt::Matrix& m, float alpha, Pixels& pixels);
    // Whole pixels around all that draw() touches for `placed`.
    PixelRect reach(const rt::PlacedBitmap& placed, const rt::Matrix& m);
    // Ends a picture: sprites not drawn for a while are dropped.
    void endFrame() { sprites_.endFrame(); }

private:
    ScaledSprites sprites_;
};

}  // namespace render
