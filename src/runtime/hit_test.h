#pragma once
// Geometry of the display tree on the stage: where clips are drawn, which
// clip a pointer hits, and whether two clips' drawn pixels overlap.

#include <optional>

#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace rt {

Matrix localMatrix(const Clip& c);
Matrix stageMatrix(const Clip& c);  // local to stage coordinates

// The clip that receives a pointer at `p`: topmost drawn, visible, honouring
// both pointer switches. A clip with both switches off is transparent.
Clip* pointerTarget(Clip& root, Point p);

// True if a visible shape of `c` or of a shown descendant covers stage point `p`.
bool drawnAt(const Clip& c, Point p);

// Box on the stage around what `c` and its shown descendants draw.
Box stageBounds(const Clip& c);

// Pixel-accurate: some stage pixel is covered by both clips' drawn shapes.
bool pixelsOverlap(const Clip& a, const Clip& b);

}  // namespace rt
