#pragma once
// Rectangles that stay upright on screen, flat or with a level or upright
// linear gradient, drawn as filled pixel rectangles instead of triangles: in
// software that is many times faster, and a full-screen background is common.

#include "render/paint.h"
#include "render/pixels.h"
#include "runtime/geometry.h"

namespace render {

// True when `shape` can be drawn by fillUprightRect through `toScreen`.
bool isUprightRect(const rt::Shape& shape, const rt::Matrix& toScreen);

// Fills the pixels whose centres the rectangle covers; a gradient is drawn
// as one band per pixel column or row.
void fillUprightRect(Pixels& pixels, const rt::Shape& shape, const rt::Matrix& toScreen, const Paint& paint);

}  // namespace render
