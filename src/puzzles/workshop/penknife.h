#pragma once
// The penknife: used on the cushion, on the sack and on the box, in any
// order, and gone after the third use.

#include "puzzles/common/multi_use_tool.h"

namespace game {

inline const MultiUseTool kPenknife{Item::Penknife, {&MyVar::penknife_hitted, &MyVar::penknife_hitted1, &MyVar::penknife_hitted2}};

}  // namespace game
