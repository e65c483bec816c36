#include "render/mesh_emit.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// A soft edge ramps over one pixel, from full colour on the outline to
// nothing a pixel out. The fill reaches the outline in full, so the ramp
// starts there: the edge comes out as smooth as one sampled over each
// pixel's area, half a pixel further out.
constexpr float kFeatherIn = 0;  // pixels
constexpr float kFeatherOut = 1;
constexpr float kFeather = kFeatherIn + kFeatherOut;
constexpr float kMiterLimit = 3.f;

struct Vec {
    float x = 0, y = 0;
};

Vec minus(rt::Point a, rt::Point b) { return {a.x - b.x, a.y - b.y}; }

Vec unit(Vec v) {
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 0 ? Vec{v.x / len, v.y / len} : Vec{0, 0};
}

rt::Point along(rt::Point p, Vec v, float d) { return {p.x + v.x * d, p.y + v.y * d}; }


// Left-hand normal of the edge a->b.
Vec edgeNormal(rt::Point a, rt::Point b) {
    Vec e = unit(minus(b, a));
    return {e.y, -e.x};
}

// The offset direction at a corner between two edges, scaled so the offset
// lines stay `1` away from both edges (mitred, within the limit).
Vec miter(Vec before, Vec after) {
    Vec n = unit({before.x + after.x, before.y + after.y});
    if (n.x == 0 && n.y == 0) return after;
    float cosine = n.x * after.x + n.y * after.y;
    float scale = std::min(1.f / std::max(cosine, 1e-3f), kMiterLimit);
    return {n.x * scale, n.y * scale};
}

std::vector<Vec> cornerNormals(const std::vector<rt::Point>& pts, bool closed) {
    std::size_t n = pts.size();
    std::vector<Vec> edges(closed ? n : n - 1);
    for (std::size_t i = 0; i < edges.size(); ++i) edges[i] = edgeNormal(pts[i], pts[(i + 1) % n]);
    std::vector<Vec> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!closed && i == 0) out[i] = edges.front();
        else if (!closed && i == n - 1) out[i] = edges.back();
        else out[i] = miter(edges[(i + edges.size() - 1) % edges.size()], edges[i % edges.size()]);
    }
    return out;
}

// Level and upright edges show no steps, so they need no soft ring.
bool alongAnAxis(rt::Point a, rt::Point b) { return std::fabs(a.x - b.x) < 0.01f || std::fabs(a.y - b.y) < 0.01f; }

float signedArea(const std::vector<rt::Point>& pts) {
    float area = 0;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    return area;
}

void emitTriangles(const Triangles& tris, const rt::Matrix& m, const Paint& paint, DrawList& out) {
    if (tris.indices.empty()) return;
    int first = -1;
    for (const MeshVertex& v : tris.vertices) {
        int at = out.vertex(m.apply(v.p), paint.apply(v.c));
        if (first < 0) first = at;
    }
    for (std::size_t i = 0; i + 2 < tris.indices.size(); i += 3)
        out.triangle(first + tris.indices[i], first + tris.indices[i + 1], first + tris.indices[i + 2]);
}

// Where a mitre would reach past the limit at a corner pointing outwards,
// the ring is cut square across it: each side keeps its full width and a
// wedge closes the gap. `leaving` is the direction of the side after it.
bool bevelled(Vec normalBefore, Vec normalAfter, Vec leaving, float outwards) {
    Vec n = unit({normalBefore.x + normalAfter.x, normalBefore.y + normalAfter.y});
    bool pointsOut = (leaving.x * normalBefore.x + leaving.y * normalBefore.y) * outwards < 0;
    return pointsOut && n.x * normalAfter.x + n.y * normalAfter.y < 1.f / kMiterLimit;
}

// A ring `width` pixels wide outside the outline, from its colour to nothing.
// `everyEdge`: also along level and upright edges, as a shadow's blur needs.
void emitRing(const Contour& edge, float width, bool everyEdge, const rt::Matrix& m, const Paint& paint,
              DrawList& out) {
    if (edge.size() < 3) return;
    std::vector<rt::Point> pts;
    for (const MeshVertex& v : edge) pts.push_back(m.apply(v.p));
    // The edge normals point outwards on an outline wound clockwise on screen.
    float outwards = signedArea(pts) > 0 ? 1.f : -1.f;
    std::vector<Vec> normals = cornerNormals(pts, true);
    std::size_t n = pts.size();
    // The outer ends of the ring on the side arriving at each corner and on the side leaving it.
    std::vector<int> inner(n), arriving(n), leaving(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t before = (i + n - 1) % n, after = (i + 1) % n;
        Vec in = edgeNormal(pts[before], pts[i]), on = edgeNormal(pts[i], pts[after]);
        rt::Color solid = paint.apply(edge[i].c), clear = paint.clear(edge[i].c);
        inner[i] = out.vertex(along(pts[i], normals[i], -kFeatherIn * outwards), solid);
        if (bevelled(in, on, minus(pts[after], pts[i]), outwards)) {
            arriving[i] = out.vertex(along(pts[i], in, width * outwards), clear);
            leaving[i] = out.vertex(along(pts[i], on, width * outwards), clear);
            out.triangle(inner[i], arriving[i], leaving[i]);
        } else {
            arriving[i] = leaving[i] = out.vertex(along(pts[i], normals[i], width * outwards), clear);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        if (everyEdge || !alongAnAxis(pts[i], pts[j])) out.quad(inner[i], leaving[i], arriving[j], inner[j]);
    }
}

// The shadow's blur reaches at least a pixel, so even a sharp one has a soft edge.
void emitShadow(const ShadowShape& shadow, const rt::Matrix& m, const Paint& paint, DrawList& out) {
    emitTriangles(shadow.area, m, paint, out);
    emitRing(shadow.outline, std::max(shadow.blur * m.scale(), kFeatherOut), true, m, paint, out);
}

// Square caps: an open stroke reaches half its width past each end.
void extendEnds(std::vector<rt::Point>& pts, float half) {
    Vec start = unit(minus(pts[0], pts[1]));
    Vec end = unit(minus(pts.back(), pts[pts.size() - 2]));
    pts.front() = along(pts.front(), start, half);
    pts.back() = along(pts.back(), end, half);
}

void emitStrip(const StrokePath& stroke, float feather, const rt::Matrix& m, const Paint& paint, DrawList& out) {
    std::vector<rt::Point> pts;
    for (rt::Point p : stroke.points) pts.push_back(m.apply(p));
    if (pts.size() < 2) return;
    float width = stroke.width * m.scale();
    // Thinner than a pixel: a pixel-wide line, fainter by as much.
    float faint = std::min(width, 1.f);
    float core = feather > 0 ? std::max(width - feather, 0.f) / 2 : std::max(width, 1.f) / 2;
    if (!stroke.closed) extendEnds(pts, width / 2);
    std::vector<Vec> normals = cornerNormals(pts, stroke.closed);
    rt::Color solid = paint.times(faint).apply(stroke.color), clear = paint.clear(stroke.color);
    const float offsets[4] = {-(core + feather), -core, core, core + feather};
    std::size_t n = pts.size();
    std::vector<int> rows(n);
    for (std::size_t i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k) {
            int at = out.vertex(along(pts[i], normals[i], offsets[k]), k == 0 || k == 3 ? clear : solid);
            if (k == 0) rows[i] = at;
        }
    std::size_t segments = stroke.closed ? n : n - 1;
    int first = feather > 0 ? 0 : 1, last = feather > 0 ? 3 : 2;  // sharp: only the solid middle
    for (std::size_t i = 0; i < segments; ++i) {
        int a = rows[i], b = rows[(i + 1) % n];
        for (int k = first; k < last; ++k) out.quad(a + k, b + k, b + k + 1, a + k + 1);
    }
}

}  // namespace

void emitMesh(Edges edges, const Mesh& mesh, const rt::Matrix& toScreen, const Paint& paint, DrawList& out) {
    emitBelow(mesh, toScreen, paint, out);
    emitTriangles(mesh.fill, toScreen, paint, out);
    if (edges == Edges::Feathered)
        for (const Contour& edge : mesh.edges) emitRing(edge, kFeatherOut, false, toScreen, paint, out);
    emitAbove(edges, mesh, toScreen, paint, out);
}

void emitBelow(const Mesh& mesh, const rt::Matrix& toScreen, const Paint& paint, DrawList& out) {
    if (mesh.shadow) emitShadow(*mesh.shadow, toScreen, paint, out);
}

void emitAbove(Edges edges, const Mesh& mesh, const rt::Matrix& toScreen, const Paint& paint, DrawList& out) {
    float feather = edges == Edges::Feathered ? kFeather : 0.f;
    emitTriangles(mesh.sheen, toScreen, paint, out);
    for (const StrokePath& line : mesh.grain) emitStrip(line, feather, toScreen, paint, out);
    if (mesh.stroke) emitStrip(*mesh.stroke, feather, toScreen, paint, out);
}

}  // namespace render
