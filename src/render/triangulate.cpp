#include "render/triangulate.h"

#include <numeric>

namespace render {

namespace {

float cross(rt::Point o, rt::Point a, rt::Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float signedArea(const std::vector<rt::Point>& pts) {
    float area = 0;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    return area / 2;
}

bool isConvex(const std::vector<rt::Point>& pts, float winding) {
    std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i)
        if (cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) * winding < 0) return false;
    return true;
}

bool inTriangle(rt::Point p, rt::Point a, rt::Point b, rt::Point c, float winding) {
    return cross(a, b, p) * winding >= 0 && cross(b, c, p) * winding >= 0 && cross(c, a, p) * winding >= 0;
}

// Cuts the arc of a convex polygon from `first` to `last` (indices, `last`
// possibly one past the end, meaning 0) into triangles on the chord between them.
void splitArc(int first, int last, int n, std::vector<int>& out) {
    if (last - first < 2) return;
    int middle = (first + last) / 2;
    out.insert(out.end(), {first, middle, last % n});
    splitArc(first, middle, n, out);
    splitArc(middle, last, n, out);
}

// A convex polygon as one large middle triangle and ever smaller ones along
// its edge. Unlike a fan of slivers from one corner, each triangle's box is
// close to its own size, which is what a software rasteriser pays for.
std::vector<int> balancedSplit(std::size_t count) {
    int n = static_cast<int>(count);
    int a = n / 3, b = 2 * n / 3;
    std::vector<int> out{0, a, b};
    splitArc(0, a, n, out);
    splitArc(a, b, n, out);
    splitArc(b, n, n, out);
    return out;
}

bool isEar(const std::vector<rt::Point>& pts, const std::vector<int>& ring, std::size_t i, float winding) {
    std::size_t n = ring.size();
    int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
    if (cross(pts[a], pts[b], pts[c]) * winding <= 0) return false;
    for (int k : ring) {
        if (k == a || k == b || k == c) continue;
        if (inTriangle(pts[k], pts[a], pts[b], pts[c], winding)) return false;
    }
    return true;
}

std::vector<int> earClip(const std::vector<rt::Point>& pts, float winding) {
    std::vector<int> ring(pts.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<int> out;
    while (ring.size() > 3) {
        std::size_t n = ring.size(), ear = n;
        for (std::size_t i = 0; i < n && ear == n; ++i)
            if (isEar(pts, ring, i, winding)) ear = i;
        if (ear == n) ear = 0;  // self-touching outline: cut anyway rather than stop
        out.insert(out.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<long>(ear));
    }
    out.insert(out.end(), ring.begin(), ring.end());
    return out;
}

}  // namespace

std::vector<int> triangulate(const std::vector<rt::Point>& polygon) {
    if (polygon.size() < 3) return {};
    float area = signedArea(polygon);
    if (area == 0) return {};
    float winding = area > 0 ? 1.f : -1.f;
    if (isConvex(polygon, winding)) return balancedSplit(polygon.size());
    return earClip(polygon, winding);
}

}  // namespace render
