#pragma once
// The outline of a shape of the art as a polygon in local coordinates.

#include <vector>

#include "runtime/art_model.h"

namespace render {

// Rect, RoundRect, Ellipse and Polygon give their closed outline; Line gives
// its polyline; Text gives nothing. Repeated points are dropped.
std::vector<rt::Point> shapeOutline(const rt::Shape& shape, float detail);

}  // namespace render
