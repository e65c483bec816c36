#pragma once
// Puts a mesh on screen: its triangles through the clip's transform, a one
// pixel ring fading to nothing around each filled outline so edges are
// smooth, and its stroke as a strip with soft sides.

#include "platform/sdl/draw_list.h"
#include "platform/sdl/mesh.h"
#include "platform/sdl/paint.h"
#include "runtime/geometry.h"

namespace desktop {

void emitMesh(const Mesh& mesh, const rt::Matrix& toScreen, const Paint& paint, DrawList& out);

}  // namespace desktop
