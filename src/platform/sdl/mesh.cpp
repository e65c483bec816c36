/*
 * Turns a shape into filled triangles, a coloured contour and a stroke, with one outline serving
 * all three. A flat fill shares the outline's points between its triangles, while a gradient fill
 * is cut, triangle by triangle, where the gradient starts and ends, and each piece is added as a
 * fan.
 */
#include "platform/sdl/mesh.h"

#include "platform/sdl/paint_style.h"
#include "platform/sdl/shape_outline.h"
#include "platform/sdl/triangulate.h"

namespace desktop {

namespace {

using Piece = std::vector<rt::Point>;

// Keeps the part of a convex polygon where `side(p)` >= 0; `side` is linear.
template <class Side>
Piece clipConvex(const Piece& poly, Side side) {
    // Walks the edges in order, the last one back to the first point, keeping each corner inside
    // and adding a point where an edge crosses the line. With sa = 1 and sb = -3 the crossing is
    // at t = 1/4. The signs differ there, so the divisor is not zero.
    Piece out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        rt::Point a = poly[i], b = poly[(i + 1) % poly.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            float t = sa / (sa - sb);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

void addFan(Mesh& mesh, const Piece& piece, const FillStyle& style) {
    // Clipping can leave nothing of a triangle. What remains is convex, so a fan from its first
    // point covers it: five points give 0-1-2, 0-2-3 and 0-3-4.
    if (piece.size() < 3) return;
    int base = static_cast<int>(mesh.vertices.size());
    for (rt::Point p : piece) mesh.vertices.push_back({p, style.at(p)});
    for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i)
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
}

// Colours are interpolated linearly across a triangle, which is exact for a
// gradient only where it is not clamped: cut triangles where it starts and ends.
void addGradientTriangle(Mesh& mesh, const Piece& tri, const FillStyle& style) {
    // Each function is positive on the side to keep. A triangle running from -0.5 to 2 along the
    // gradient is cut at 0 and at 1 into three pieces, the outer two each of one colour.
    auto before = [&](rt::Point p) { return -style.along(p); };
    auto within = [&](rt::Point p) { return style.along(p); };
    auto beyond = [&](rt::Point p) { return style.along(p) - 1; };
    auto until = [&](rt::Point p) { return 1 - style.along(p); };
    addFan(mesh, clipConvex(tri, before), style);
    addFan(mesh, clipConvex(clipConvex(tri, within), until), style);
    addFan(mesh, clipConvex(tri, beyond), style);
}

void addFill(Mesh& mesh, const std::vector<rt::Point>& outline, const FillStyle& style) {
    std::vector<int> tris = triangulate(outline);
    // An outline that gives no triangles gets no contour either.
    if (tris.empty()) return;
    if (style.isGradient()) {
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            addGradientTriangle(mesh, {outline[tris[i]], outline[tris[i + 1]], outline[tris[i + 2]]}, style);
    } else {
        // The triangulation counts from the outline's first point, so its indices are shifted past
        // the vertices already in the mesh.
        int base = static_cast<int>(mesh.vertices.size());
        for (rt::Point p : outline) mesh.vertices.push_back({p, style.at(p)});
        for (int i : tris) mesh.indices.push_back(base + i);
    }
    Contour edge;
    for (rt::Point p : outline) edge.push_back({p, style.at(p)});
    mesh.edges.push_back(std::move(edge));
}

}  // namespace

Mesh buildMesh(const rt::Shape& shape, float detail) {
    Mesh mesh;
    std::vector<rt::Point> outline = shapeOutline(shape, detail);
    if (outline.empty()) return mesh;
    bool open = shape.kind == rt::ShapeKind::Line;
    if (!open)
        if (auto style = FillStyle::of(shape)) addFill(mesh, outline, *style);
    // A line is all stroke; one given only a fill colour is drawn in it.
    std::optional<rt::Color> ink = open && !shape.stroke ? shape.fill : shape.stroke;
    // A stroke of no width is left out. The shape's alpha is applied to the ink here; the fill
    // gets it through its style.
    if (ink && shape.strokeWidth > 0)
        mesh.stroke = StrokePath{outline, !open, shape.strokeWidth, withAlpha(*ink, shape.alpha)};
    return mesh;
}

}  // namespace desktop
