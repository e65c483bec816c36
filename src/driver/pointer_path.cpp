#include "driver/pointer_path.h"

#include <cmath>

namespace driver {

std::vector<rt::Point> movePoints(rt::Point from, rt::Point to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    std::vector<rt::Point> points;
    for (float travelled = kMoveSpacing; travelled < length; travelled += kMoveSpacing)
        points.push_back({from.x + dx * travelled / length, from.y + dy * travelled / length});
    points.push_back(to);
    return points;
}

void movePointer(rt::Stage& stage, rt::Point to) {
    for (rt::Point p : movePoints(stage.pointer(), to)) stage.pointerMove(p.x, p.y);
}

}  // namespace driver
