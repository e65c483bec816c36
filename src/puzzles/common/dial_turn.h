#pragma once
// A dial (or any piece that steps through its pictures) turns on one frame
// a tap, from its last frame round to its first, so a dial turned past its
// symbol comes back without leaving the close-up.

#include "runtime/clip.h"

namespace game {

void turnToNextFrame(rt::Clip& dial);

}  // namespace game
