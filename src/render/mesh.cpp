/*
 * Builds a shape's mesh in local coordinates. The outline is made once and triangulated once, and
 * the fill, shadow and material all share those points and indices, while the stroke follows the
 * outline itself. A line skips everything but the stroke. The reach is measured last, since it has
 * to cover whatever the earlier steps put in the mesh.
 */
#include "render/mesh.h"

#include "render/material_look.h"
#include "render/paint_style.h"
#include "render/shade_triangles.h"
#include "render/shape_outline.h"
#include "render/triangulate.h"

namespace render {

namespace {

void addFlat(Triangles& out, const std::vector<rt::Point>& outline, const std::vector<int>& tris, rt::Color colour) {
    // Indices count from the outline's first point, so they are shifted past vertices already
    // present: with 4 there, triangle 0 1 2 becomes 4 5 6.
    int base = static_cast<int>(out.vertices.size());
    for (rt::Point p : outline) out.vertices.push_back({p, colour});
    for (int i : tris) out.indices.push_back(base + i);
}

void addFill(Mesh& mesh, const std::vector<rt::Point>& outline, const std::vector<int>& tris, const FillStyle& style,
             float detail) {
    if (style.isGradient()) {
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            addShadedTriangle(mesh.fill, {outline[tris[i]], outline[tris[i + 1]], outline[tris[i + 2]]}, style, detail);
    } else {
        // A flat style gives the same colour everywhere, so any point will do.
        addFlat(mesh.fill, outline, tris, style.at({0, 0}));
    }
    // The edge takes the fill's colour at each outline point, so the feathered ring drawn from it
    // continues the fill without a seam in colour.
    Contour edge;
    for (rt::Point p : outline) edge.push_back({p, style.at(p)});
    mesh.edges.push_back(std::move(edge));
}

ShadowShape shadowOf(const std::vector<rt::Point>& outline, const std::vector<int>& tris, const rt::DropShadow& look,
                     float alpha) {
    std::vector<rt::Point> moved;
    for (rt::Point p : outline) moved.push_back({p.x + look.dx, p.y + look.dy});
    ShadowShape shadow;
    rt::Color colour = withAlpha(look.color, alpha);
    // Moving every point equally leaves the triangulation valid, so the shape's own indices serve
    // the shadow too.
    addFlat(shadow.area, moved, tris, colour);
    for (rt::Point p : moved) shadow.outline.push_back({p, colour});
    shadow.blur = look.blur;
    return shadow;
}

// A stroke's mitred corners reach this many widths from its middle line at most.
constexpr float kStrokeReach = 3;

rt::Box padded(rt::Box box, float by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

void addPoints(rt::Box& box, const std::vector<MeshVertex>& vertices) {
    for (const MeshVertex& v : vertices) box.add(v.p);
}

// The strip's mitres are limited to three half widths, so padding by three whole widths leaves
// room: a stroke 4 wide is padded by 12, while its corners reach about 6.
rt::Box strokeReach(const StrokePath& stroke) {
    rt::Box box;
    for (rt::Point p : stroke.points) box.add(p);
    return padded(box, stroke.width * kStrokeReach);
}

rt::Box reachOf(const Mesh& mesh) {
    rt::Box box;
    addPoints(box, mesh.fill.vertices);
    for (const Contour& edge : mesh.edges) addPoints(box, edge);
    addPoints(box, mesh.sheen.vertices);
    if (mesh.shadow) {
        rt::Box shadow;
        addPoints(shadow, mesh.shadow->area.vertices);
        addPoints(shadow, mesh.shadow->outline);
        // The blur widens only the shadow's box, before it joins the rest.
        box.add(padded(shadow, mesh.shadow->blur));
    }
    if (mesh.stroke) box.add(strokeReach(*mesh.stroke));
    for (const StrokePath& line : mesh.grain) box.add(strokeReach(line));
    return box;
}

Mesh buildMeshOnly(const rt::Shape& shape, float detail) {
    Mesh mesh;
    std::vector<rt::Point> outline = shapeOutline(shape, detail);
    if (outline.empty()) return mesh;
    bool open = shape.kind == rt::ShapeKind::Line;
    if (!open) {
        std::vector<int> tris = triangulate(outline);
        auto style = FillStyle::of(shape);
        if (style && !tris.empty()) addFill(mesh, outline, tris, *style, detail);
        // Shadow and material depend on the triangles, not on the style, so a shape with neither
        // fill nor gradient still gets them. If triangulation yields nothing, only the stroke is
        // left.
        if (shape.shadow && !tris.empty()) mesh.shadow = shadowOf(outline, tris, *shape.shadow, shape.alpha);
        if (shape.material != rt::Material::None && !tris.empty())
            addMaterial(mesh, outline, tris, shape.material, shape.alpha, detail);
    }
    // A line is all stroke; one given only a fill colour is drawn in it.
    std::optional<rt::Color> ink = open && !shape.stroke ? shape.fill : shape.stroke;
    if (ink && shape.strokeWidth > 0)
        mesh.stroke = StrokePath{outline, !open, shape.strokeWidth, withAlpha(*ink, shape.alpha)};
    return mesh;
}

}  // namespace

// Measuring here, outside buildMeshOnly, covers its early return as well.
Mesh buildMesh(const rt::Shape& shape, float detail) {
    Mesh mesh = buildMeshOnly(shape, detail);
    mesh.reach = reachOf(mesh);
    return mesh;
}

}  // namespace render
