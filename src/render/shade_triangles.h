#pragma once
// Adds triangles coloured by a fill style. Colours are interpolated linearly
// across a triangle, which is exact for a linear gradient only between two
// of its colours: triangles are cut where each pair of colours meets. A
// radial gradient is not linear at all, so its triangles are cut small.

#include <vector>

#include "render/mesh.h"
#include "render/paint_style.h"

namespace render {

// `detail` as for buildMesh: screen pixels per local unit.
void addShadedTriangle(Triangles& out, const std::vector<rt::Point>& triangle, const FillStyle& style, float detail);

}  // namespace render
