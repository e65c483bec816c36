#pragma once
// Moves the pointer in a straight line, one move every 4 stage pixels and a
// last one on the target, so over and out fire on the way as for a finger.

#include <vector>

#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace driver {

constexpr float kMoveSpacing = 4.f;

// The points the pointer passes, excluding `from`, ending on `to`.
std::vector<rt::Point> movePoints(rt::Point from, rt::Point to);

void movePointer(rt::Stage& stage, rt::Point to);

}  // namespace driver
