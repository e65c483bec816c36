/*
 * Turns a shape into points, choosing the method by its kind. Curves are built from quarter arcs
 * whose segment count follows the size on screen, so `detail` matters only to rounded rectangles
 * and ellipses. Closed outlines do not repeat their first point at the end.
 */
#include "render/shape_outline.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr float kPi = 3.14159265358979f;

// Segments for a quarter turn of radius `r` so no chord strays more than
// half a pixel from the true curve.
int quarterSegments(float r, float detail) {
    // A chord spanning angle `step` strays r * (1 - cos(step / 2)) from its arc, and this is
    // solved for half a pixel. At 100 pixels the step is about 0.2, giving 8 segments. Radii of
    // half a pixel or less give 1.
    float pixels = std::max(r * detail, 0.5f);
    float step = 2 * std::acos(std::max(0.f, 1 - 0.5f / pixels));
    return std::clamp(static_cast<int>(std::ceil(kPi / 2 / std::max(step, 1e-3f))), 1, 64);
}

void arc(std::vector<rt::Point>& out, rt::Point centre, float rx, float ry, float fromAngle, int segments) {
    // Both ends are included, so an arc has segments + 1 points.
    for (int i = 0; i <= segments; ++i) {
        float a = fromAngle + kPi / 2 * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
}

std::vector<rt::Point> rectOutline(const rt::Shape& s) {
    return {{s.x, s.y}, {s.x + s.w, s.y}, {s.x + s.w, s.y + s.h}, {s.x, s.y + s.h}};
}

std::vector<rt::Point> roundRectOutline(const rt::Shape& s, float detail) {
    // The radius is held to half the shorter side: 8 on a 40 by 10 box becomes 5. Neighbouring
    // arcs then meet at one point, which withoutRepeats merges.
    float r = std::max(0.f, std::min({s.radius, s.w / 2, s.h / 2}));
    if (r <= 0) return rectOutline(s);
    int n = quarterSegments(r, detail);
    std::vector<rt::Point> out;
    // Angles grow from one corner to the next, so the gap between two arcs is the straight side.
    arc(out, {s.x + s.w - r, s.y + r}, r, r, -kPi / 2, n);
    arc(out, {s.x + s.w - r, s.y + s.h - r}, r, r, 0, n);
    arc(out, {s.x + r, s.y + s.h - r}, r, r, kPi / 2, n);
    arc(out, {s.x + r, s.y + r}, r, r, kPi, n);
    return out;
}

std::vector<rt::Point> ellipseOutline(const rt::Shape& s, float detail) {
    float rx = s.w / 2, ry = s.h / 2;
    rt::Point centre{s.x + rx, s.y + ry};
    // The larger radius sets the count, so the flatter direction is no coarser than needed.
    int n = quarterSegments(std::max(rx, ry), detail);
    std::vector<rt::Point> out;
    for (int q = 0; q < 4; ++q) {
        arc(out, centre, rx, ry, kPi / 2 * static_cast<float>(q), n);
        out.pop_back();  // the next quarter starts there
    }
    return out;
}

bool same(rt::Point a, rt::Point b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

std::vector<rt::Point> withoutRepeats(std::vector<rt::Point> pts, bool closed) {
    std::vector<rt::Point> out;
    // Each point is compared with the last one kept, not the last one read, so a run of tiny steps
    // still yields a point once it has moved far enough.
    for (rt::Point p : pts)
        if (out.empty() || !same(out.back(), p)) out.push_back(p);
    if (closed && out.size() > 1 && same(out.front(), out.back())) out.pop_back();
    return out;
}

}  // namespace

std::vector<rt::Point> shapeOutline(const rt::Shape& s, float detail) {
    switch (s.kind) {
        case rt::ShapeKind::Rect: return rectOutline(s);
        case rt::ShapeKind::RoundRect: return withoutRepeats(roundRectOutline(s, detail), true);
        case rt::ShapeKind::Ellipse: return ellipseOutline(s, detail);
        case rt::ShapeKind::Polygon: return withoutRepeats(s.points, true);
        // A line that returns to its start keeps its last point, as dropping it would lose the
        // final stretch.
        case rt::ShapeKind::Line: return withoutRepeats(s.points, false);
        case rt::ShapeKind::Text: return {};
    }
    return {};
}

}  // namespace render
