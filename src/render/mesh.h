#pragma once
// A shape of the art turned into triangles in its clip's own coordinates,
// with the outlines the renderer feathers and strokes on screen, and what a
// shape's shadow and material add below and above its fill.

#include <optional>
#include <vector>

#include "runtime/art_model.h"
#include "runtime/geometry.h"

namespace render {

struct MeshVertex {
    rt::Point p;
    rt::Color c;
};

// One closed outline of a filled area, coloured as the fill is there.
using Contour = std::vector<MeshVertex>;

struct StrokePath {
    std::vector<rt::Point> points;
    bool closed = false;
    float width = 1;
    rt::Color color;
};

struct Triangles {
    std::vector<MeshVertex> vertices;  // three indices each
    std::vector<int> indices;
};

// The shape's outline moved by the shadow's offset, in the shadow's colour;
// the renderer softens its edge by `blur`.
struct ShadowShape {
    Triangles area;
    Contour outline;
    float blur = 0;
};

struct Mesh {
    Triangles fill;
    std::vector<Contour> edges;
    std::optional<StrokePath> stroke;
    std::optional<ShadowShape> shadow;
    Triangles sheen;                // a material's light and shade over the fill
    std::vector<StrokePath> grain;  // a material's lines over the fill
    // Around all the mesh covers, strokes' corners and shadow's blur too;
    // feathered edges reach a pixel or two further on screen.
    rt::Box reach;
};

// `detail` is the number of screen pixels per local unit, so curves get as
// many segments as they need to look round at that size.
Mesh buildMesh(const rt::Shape& shape, float detail);

}  // namespace render
