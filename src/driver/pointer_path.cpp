/*
 * Splits a pointer travel into evenly spaced moves and sends them to the session in order.
 */
#include "driver/pointer_path.h"

#include <algorithm>
#include <cmath>

#include "runtime/art_model.h"

namespace driver {

bool withinPointerReach(rt::Point p) {
    constexpr float w = rt::kStageWidth, h = rt::kStageHeight;
    return p.x >= -w && p.x <= 2 * w && p.y >= -h && p.y <= 2 * h;
}

std::vector<rt::Point> movePoints(rt::Point from, rt::Point to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    // A travel of 8000 pixels gets a spacing of 8 instead of 4, which keeps it to 1000 moves.
    const float spacing = std::max(kMoveSpacing, length / kMaxMoveSteps);
    std::vector<rt::Point> points;
    // A length of 0 skips the loop, so nothing is divided by it; a length of 10 gives points at 4
    // and 8.
    for (int step = 1; step * spacing < length; ++step)
        points.push_back({from.x + dx * step * spacing / length, from.y + dy * step * spacing / length});
    points.push_back(to);
    return points;
}

void movePointer(game::Session& session, rt::Point to) {
    for (rt::Point p : movePoints(session.stage().pointer(), to)) session.pointerMove(p);
}

}  // namespace driver
