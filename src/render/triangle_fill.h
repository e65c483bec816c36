#pragma once
// Fills triangles, and upright rectangles, straight into the pixels of a
// 32-bit surface, without the renderer. The colour runs smoothly across
// each triangle from its corners and is laid over what is there by its
// alpha. A pixel belongs to a triangle when its centre lies inside (on a
// left or top edge counts), so triangles that share an edge neither
// overlap nor leave a gap; the soft rings the meshes carry along their
// outlines smooth the edges.

#include <SDL.h>

#include <vector>

namespace render {

// True when fillTriangles and fillRect can write the pixels of `surface`:
// packed as ARGB8888, or with the top byte unused.
bool canFillInto(const SDL_Surface* surface);

// Fills the triangles `indices` names, three at a time, within the
// surface's clip rectangle.
void fillTriangles(SDL_Surface* target, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

// Fills the pixels of `rect` within the surface's clip rectangle.
void fillRect(SDL_Surface* target, const SDL_Rect& rect, SDL_Color colour);

}  // namespace render
