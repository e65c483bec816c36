#pragma once
// Splits a simple polygon into triangles.

#include <vector>

#include "runtime/art_model.h"

namespace render {

// Indices into `polygon`, three per triangle. Convex polygons are split
// evenly; others are cut ear by ear. Either winding is accepted.
std::vector<int> triangulate(const std::vector<rt::Point>& polygon);

}  // namespace render
