#pragma once
// Where a finger would tap a clip, from geometry alone: the centre of the
// part of its bounds that lies on the stage when something of it is drawn
// there, otherwise the nearest point on the stage that is.

#include <optional>

#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace driver {

// Nothing when the clip draws no shape on the stage. The clip is assumed shown.
std::optional<rt::Point> tapPoint(const rt::Clip& clip);

}  // namespace driver
