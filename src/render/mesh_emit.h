#pragma once
// Puts a mesh on screen: its shadow, its triangles through the clip's
// transform, its material and its stroke as a strip. Feathered, a thin ring fading to nothing runs around
// each filled outline and along each side of a stroke so edges are smooth;
// sharp, they are left to the output (a supersampled canvas smooths them).

#include "render/draw_list.h"
#include "render/mesh.h"
#include "render/paint.h"
#include "runtime/geometry.h"

namespace render {

enum class Edges { Feathered, Sharp };

// Everything: shadow, fill, material, stroke.
void emitMesh(Edges edges, const Mesh& mesh, const rt::Matrix& toScreen, const Paint& paint, DrawList& out);
// For shapes whose fill is drawn another way: what lies below the fill (the
// shadow) and what lies above it (the material and the stroke).
void emitBelow(const Mesh& mesh, const rt::Matrix& toScreen, const Paint& paint, DrawList& out);
void emitAbove(Edges edges, const Mesh& mesh, const rt::Matrix& toScreen, const Paint& paint, DrawList& out);

}  // namespace render
