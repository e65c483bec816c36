#pragma once
// Fills triangles, and upright rectangles, into pixels. The colour runs smoothly across
// each triangle from its corners and is laid over what is there by its
// alpha. A pixel belongs to a triangle when its centre lies inside (on a
// left or top edge counts), so triangles that share an edge neither
// overlap nor leave a gap; the soft rings the meshes carry along their
// outlines smooth the edges.

#include <vector>

#include "render/pixels.h"
#include "runtime/art_model.h"

namespace render {

// A triangle's corner on the screen, and its colour there.
struct Vertex {
    rt::Point position;
    rt::Color color;
};

// Fills the triangles `indices` names, three at a time, within the target's
// clip rectangle.
void fillTriangles(Pixels& target, const std::vector<Vertex>& vertices, const std::vector<int>& indices);

// Fills them at each of `places` (apart from each other, within the
// target) as fillTriangles would with the clip narrowed to each: a triangle
// is looked at only for the places its corners' box meets.
void fillTrianglesAt(Pixels& target, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                     const std::vector<PixelRect>& places);

// Lays `colour` over the pixels of `rect` within the target's clip rectangle.
void fillRect(Pixels& target, const PixelRect& rect, rt::Color colour);

}  // namespace render
