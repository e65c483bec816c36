#pragma once
// Moves the pointer in a straight line, one move every 4 stage pixels and a
// last one on the target, so over and out fire on the way as for a finger.

#include <vector>

#include "runtime/geometry.h"
#include "shell/session.h"

namespace driver {

constexpr float kMoveSpacing = 4.f;
// A travel longer than this many spacings is sampled more sparsely, so no
// move makes more pointer events than this.
constexpr int kMaxMoveSteps = 1000;

// Points the pointer may be sent to: the stage and as much again on every
// side, room for a drag that ends past an edge.
bool withinPointerReach(rt::Point p);

// The points the pointer passes, excluding `from`, ending on `to`.
std::vector<rt::Point> movePoints(rt::Point from, rt::Point to);

void movePointer(game::Session& session, rt::Point to);

}  // namespace driver
