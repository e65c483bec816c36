#pragma once
// Where a finger would tap a clip, from geometry alone: the centre of its
// bounds on the stage when something of it is drawn there, otherwise the
// nearest point that is.

#include <optional>

#include "runtime/clip.h"
#include "runtime/geometry.h"

namespace driver {

// Nothing when the clip draws no shape anywhere. The clip is assumed shown.
std::optional<rt::Point> tapPoint(const rt::Clip& clip);

}  // namespace driver
