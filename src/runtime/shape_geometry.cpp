/*
 * Answers whether a point lies on a shape's fill or stroke, and how large a box the shape takes
 * up. shapeContains picks a test by kind: rounded rectangles and ellipses are tested as outlines
 * grown or shrunk by half the stroke, while the strokes of polygons, lines and plain rectangles go
 * by the distance to their edges. Points must already be in the shape's own coordinates.
 */
#include "runtime/shape_geometry.h"

#include <cmath>

namespace rt {

namespace {

bool inBox(float x, float y, float w, float h, Point p) {
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
}

// Clamps the point to the rectangle inset by the radius and compares its distance from there with
// the radius. For a 10 by 10 box at 0,0 with radius 2 and no grow, point 0,0 clamps to 2,2: 8 > 4,
// so the very corner is outside.
bool inRoundRect(const Shape& s, Point p, float grow) {
    float x = s.x - grow, y = s.y - grow, w = s.w + 2 * grow, h = s.h + 2 * grow;
    if (!inBox(x, y, w, h, p)) return false;
    float r = std::max(0.f, std::min({s.radius + grow, w / 2, h / 2}));
    float cx = std::clamp(p.x, x + r, x + w - r), cy = std::clamp(p.y, y + r, y + h - r);
    float dx = p.x - cx, dy = p.y - cy;
    return dx * dx + dy * dy <= r * r;
}

bool inEllipse(const Shape& s, Point p, float grow) {
    float rx = s.w / 2 + grow, ry = s.h / 2 + grow;
    if (rx <= 0 || ry <= 0) return false;
    float dx = (p.x - (s.x + s.w / 2)) / rx, dy = (p.y - (s.y + s.h / 2)) / ry;
    return dx * dx + dy * dy <= 1;
}

// Counts the edges crossed by a ray to the right; an odd number means inside. The uneven > tests
// count a vertex shared by two edges consistently and skip level edges, which would otherwise
// divide by zero.
bool inPolygon(const std::vector<Point>& pts, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point &a = pts[i], &b = pts[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float distanceToSegment(Point p, Point a, Point b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // A segment of zero length counts as the point `a`.
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.f, 1.f) : 0.f;
    float ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

bool nearPolyline(const std::vector<Point>& pts, Point p, float halfWidth, bool closed) {
    if (pts.size() == 1) return distanceToSegment(p, pts[0], pts[0]) <= halfWidth;
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (distanceToSegment(p, pts[i - 1], pts[i]) <= halfWidth) return true;
    return closed && pts.size() > 2 && distanceToSegment(p, pts.back(), pts.front()) <= halfWidth;
}

std::vector<Point> boxCorners(const Shape& s) {
    return {{s.x, s.y}, {s.x + s.w, s.y}, {s.x + s.w, s.y + s.h}, {s.x, s.y + s.h}};
}

}  // namespace

bool shapeContains(const Shape& s, Point p) {
    bool filled = s.fill.has_value() || s.gradient.has_value();
    // Strokes thinner than 1 are tested as 1 wide.
    float half = s.stroke ? std::max(s.strokeWidth, 1.f) / 2 : 0.f;
    switch (s.kind) {
        case ShapeKind::Text: return inBox(s.x, s.y, s.w, s.h, p);
        case ShapeKind::Line: return !s.points.empty() && nearPolyline(s.points, p, std::max(half, 0.5f), false);
        case ShapeKind::Polygon:
            if (s.points.size() < 2) return false;
            if (filled && s.points.size() > 2 && inPolygon(s.points, p)) return true;
            return s.stroke && nearPolyline(s.points, p, half, true);
        case ShapeKind::Rect:
            if (filled && inBox(s.x, s.y, s.w, s.h, p)) return true;
            return s.stroke && nearPolyline(boxCorners(s), p, half, true);
        case ShapeKind::RoundRect:
            if (filled) return inRoundRect(s, p, half);
            // The stroke is the ring between two outlines: a stroke of 4 on a box from 0 to 10
            // covers -2 to 2 and 8 to 12 across its middle. When shrinking leaves no inner
            // outline, there is no hole.
            return s.stroke && inRoundRect(s, p, half) && !inRoundRect(s, p, -half);
        case ShapeKind::Ellipse:
            if (filled) return inEllipse(s, p, half);
            return s.stroke && inEllipse(s, p, half) && !inEllipse(s, p, -half);
    }
    return false;
}

Box shapeBox(const Shape& s) {
    Box box;
    float half = s.stroke ? std::max(s.strokeWidth, 1.f) / 2 : 0.f;
    if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) {
        for (Point p : s.points) box.add(p);
    } else {
        box.add(Point{s.x, s.y});
        box.add(Point{s.x + s.w, s.y + s.h});
    }
    if (!box.empty()) {
        box.left -= half; box.top -= half; box.right += half; box.bottom += half;
    }
    return box;
}

bool textFieldContains(const TextFieldDef& f, Point p) { return inBox(f.x, f.y, f.w, f.h, p); }

}  // namespace rt
