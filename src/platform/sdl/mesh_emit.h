#pragma once
// Puts a mesh on screen: its triangles through the clip's transform and its
// stroke as a strip. Feathered, a thin ring fading to nothing runs around
// each filled outline and along each side of a stroke so edges are smooth;
// sharp, they are left to the output (a supersampled canvas smooths them).

#include "platform/sdl/draw_list.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/paint.h"
#include "runtime/geometry.h"

namespace desktop {

enum class Edges { Feathered, Sharp };

void emitMesh(Edges edges, const Mesh& mesh, const rt::Matrix& toScreen, const Paint& paint, DrawList& out);
// The stroke alone, for shapes whose fill is drawn another way.
void emitStroke(Edges edges, const Mesh& mesh, const rt::Matrix& toScreen, const Paint& paint, DrawList& out);

}  // namespace desktop
