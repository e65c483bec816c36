#include "driver/tap_point.h"

#include <algorithm>
#include <cmath>

#include "runtime/art_model.h"
#include "runtime/hit_test.h"

namespace driver {

namespace {

// Grid spacing of the search, in stage pixels.
constexpr float kStep = 1.f;

bool inside(const rt::Box& box, rt::Point p) {
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

float distance(rt::Point a, rt::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Checks the grid points on the square ring `ring` steps out from the centre,
// keeping the nearest drawn one in `best`.
void searchRing(const rt::Clip& clip, const rt::Box& box, rt::Point centre, int ring,
                std::optional<rt::Point>& best) {
    auto consider = [&](int i, int j) {
        const rt::Point p{centre.x + i * kStep, centre.y + j * kStep};
        if (!inside(box, p) || !rt::drawnAt(clip, p)) return;
        if (!best || distance(p, centre) < distance(*best, centre)) best = p;
    };
    for (int i = -ring; i <= ring; ++i) {
        consider(i, -ring);
        consider(i, ring);
    }
    for (int j = -ring + 1; j < ring; ++j) {
        consider(-ring, j);
        consider(ring, j);
    }
}

}  // namespace

std::optional<rt::Point> tapPoint(const rt::Clip& clip) {
    // Only the part on the stage can be touched, and searching only there
    // keeps the search short for a clip that reaches far past the edges.
    const rt::Box stage{0, 0, float(rt::kStageWidth), float(rt::kStageHeight)};
    const rt::Box box = rt::stageBounds(clip).intersect(stage);
    if (box.empty()) return std::nullopt;
    const rt::Point centre = box.centre();
    if (rt::drawnAt(clip, centre)) return centre;
    const int rings = static_cast<int>(std::ceil(std::max(box.right - box.left, box.bottom - box.top) / kStep)) + 1;
    std::optional<rt::Point> best;
    // A point on ring r lies at least r steps from the centre, so once a
    // drawn point is that near no later ring can beat it.
    for (int ring = 1; ring <= rings; ++ring) {
        if (best && distance(*best, centre) <= ring * kStep) break;
        searchRing(clip, box, centre, ring, best);
    }
    return best;
}

}  // namespace driver
