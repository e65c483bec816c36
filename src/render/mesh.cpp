#include "render/mesh.h"

#include "render/material_look.h"
#include "render/paint_style.h"
#include "render/shade_triangles.h"
#include "render/shape_outline.h"
#include "render/triangulate.h"

namespace render {

namespace {

void addFlat(Triangles& out, const std::vector<rt::Point>& outline, const std::vector<int>& tris, rt::Color colour) {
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
        addFlat(mesh.fill, outline, tris, style.at({0, 0}));
    }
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
    addFlat(shadow.area, moved, tris, colour);
    for (rt::Point p : moved) shadow.outline.push_back({p, colour});
    shadow.blur = look.blur;
    return shadow;
}

}  // namespace

Mesh buildMesh(const rt::Shape& shape, float detail) {
    Mesh mesh;
    std::vector<rt::Point> outline = shapeOutline(shape, detail);
    if (outline.empty()) return mesh;
    bool open = shape.kind == rt::ShapeKind::Line;
    if (!open) {
        std::vector<int> tris = triangulate(outline);
        auto style = FillStyle::of(shape);
        if (style && !tris.empty()) addFill(mesh, outline, tris, *style, detail);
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

}  // namespace render
