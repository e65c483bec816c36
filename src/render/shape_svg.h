#pragma once
// Filled and outlined shapes written as a scalable picture (SVG), the same
// geometry the canvas draws: rectangles, rounded rectangles, ellipses filling
// their box, and closed polygons; outlines centred on the edge with mitred
// corners.

#include <string>
#include <vector>

#include "runtime/art_model.h"

namespace render {

// An SVG document whose view box is `grid` units square. Throws
// std::invalid_argument for a shape it has no form for (lines, text,
// gradients, shadows, materials).
std::string svgOf(const std::vector<rt::Shape>& shapes, float grid);

}  // namespace render
