/*
 * Each triangle ends up in addFan, which colours the corners and appends vertices and indices to
 * the shared output. A flat style passes its triangle on whole; a linear gradient first cuts it
 * into bands with clipConvex; a radial one halves it again and again. Cutting and halving both
 * keep the corners in their original turning order, and pieces stay convex, which the fan relies
 * on.
 */
#include "render/shade_triangles.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

using Piece = std::vector<rt::Point>;

// Keeps the part of a convex polygon where `side(p)` >= 0; `side` is linear.
template <class Side>
Piece clipConvex(const Piece& poly, Side side) {
    Piece out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        rt::Point a = poly[i], b = poly[(i + 1) % poly.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        // An edge that changes sides adds its crossing point: with sa = 3 and sb = -1, t is 0.75,
        // three quarters of the way to b. One value is >= 0 and the other below, so the divisor is
        // not zero.
        if ((sa >= 0) != (sb >= 0)) {
            float t = sa / (sa - sb);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

// A piece clear at every corner is clear all over: it is left out, as the
// clear bands of a material's sheen are, so nobody fills invisible pixels.
bool clearAll(const Piece& piece, const FillStyle& style) {
    return std::all_of(piece.begin(), piece.end(), [&](rt::Point p) { return style.at(p).a == 0; });
}

void addFan(Triangles& out, const Piece& piece, const FillStyle& style) {
    if (piece.size() < 3 || clearAll(piece, style)) return;
    // Indices count from the vertices already in `out`, so earlier triangles stay valid. Five
    // corners added at base 10 give (10, 11, 12), (10, 12, 13) and (10, 13, 14).
    int base = static_cast<int>(out.vertices.size());
    for (rt::Point p : piece) out.vertices.push_back({p, style.at(p)});
    for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i)
        out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
}

void addLinear(Triangles& out, const Piece& tri, const FillStyle& style) {
    auto along = [&](rt::Point p) { return style.along(p); };
    std::vector<float> places = stopPlaces(style.gradient());
    // The part before the first stop has no band of its own in the loop; the last call does the
    // same for the part past the final stop. Both need at least one place.
    addFan(out, clipConvex(tri, [&](rt::Point p) { return places.front() - along(p); }), style);
    for (std::size_t i = 0; i + 1 < places.size(); ++i) {
        float low = places[i], high = places[i + 1];
        // Two stops at the same place enclose no area.
        if (high <= low) continue;
        Piece band = clipConvex(tri, [&](rt::Point p) { return along(p) - low; });
        addFan(out, clipConvex(band, [&](rt::Point p) { return high - along(p); }), style);
    }
    addFan(out, clipConvex(tri, [&](rt::Point p) { return along(p) - places.back(); }), style);
}

float distance(rt::Point a, rt::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

rt::Point midpoint(rt::Point a, rt::Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Halves the longest side until every side is shorter than `longest`.
void addRadial(Triangles& out, const Piece& tri, const FillStyle& style, float longest, int depth) {
    float sides[3] = {distance(tri[0], tri[1]), distance(tri[1], tri[2]), distance(tri[2], tri[0])};
    // Side i runs from corner i to corner i + 1, so the index of the longest side is also that of
    // its first corner. For 2, a, b and c are corners 2, 0 and 1.
    int widest = static_cast<int>(std::max_element(sides, sides + 3) - sides);
    // The depth limit ends the halving even if sides are still too long: from 14, one triangle
    // gives at most 16384 pieces.
    if (sides[widest] <= longest || depth == 0) return addFan(out, tri, style);
    rt::Point a = tri[widest], b = tri[(widest + 1) % 3], c = tri[(widest + 2) % 3];
    rt::Point m = midpoint(a, b);
    addRadial(out, {a, m, c}, style, longest, depth - 1);
    addRadial(out, {m, b, c}, style, longest, depth - 1);
}

}  // namespace

void addShadedTriangle(Triangles& out, const std::vector<rt::Point>& triangle, const FillStyle& style, float detail) {
    if (!style.isGradient()) return addFan(out, triangle, style);
    if (!style.isRadial()) return addLinear(out, triangle, style);
    const rt::Gradient& g = style.gradient();
    float radius = g.to.x - g.from.x;
    // Sides may be a tenth of the radius, but never need to be under 3 screen pixels. Radius 100
    // at detail 2 allows 10 units; radius 5 allows 1.5, not 0.5. The floor on detail prevents a
    // division by zero.
    addRadial(out, triangle, style, std::max(radius / 10, 3.f / std::max(detail, 1e-3f)), 14);
}

}  // namespace render
