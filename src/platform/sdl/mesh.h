#pragma once
// A shape of the art turned into triangles in its clip's own coordinates,
// with the outlines the renderer feathers and strokes on screen.

#include <optional>
#include <vector>

#include "runtime/art_model.h"

namespace desktop {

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

struct Mesh {
    std::vector<MeshVertex> vertices;  // filled triangles, three indices each
    std::vector<int> indices;
    std::vector<Contour> edges;
    std::optional<StrokePath> stroke;
};

// `detail` is the number of screen pixels per local unit, so curves get as
// many segments as they need to look round at that size.
Mesh buildMesh(const rt::Shape& shape, float detail);

}  // namespace desktop
