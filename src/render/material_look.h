#pragma once
// Materials drawn over a shape's fill, inside its outline, whatever its
// colour: wood grain lines, a metal's bright streak, a glass's reflection,
// the soft trowel marks of plaster.

#include <vector>

#include "render/mesh.h"

namespace render {

// `tris` triangulates `outline`; `detail` as for buildMesh.
void addMaterial(Mesh& mesh, const std::vector<rt::Point>& outline, const std::vector<int>& tris, rt::Material material,
                 float alpha, float detail);

}  // namespace render
