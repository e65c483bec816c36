#pragma once
// The game's gentle "no", the same everywhere: a soft red ring wobbles at
// the tap (or at the clip's middle when the refusal does not come from a
// tap on it) and fades, and the soft "refuse" sound plays unless the player
// switched effects off. Nothing else changes: no penalty, nothing moves.
// Use it where a shown spot is tapped and does nothing yet (a wrong item on
// a use spot, a locked door, a lock whose clue is missing):
//
//   if (!game().isSelected(Item::Key)) return refuse(door);

#include "runtime/clip.h"

namespace game {

// Shows the refusal on `clip`; a refusal still showing there starts again.
void refuse(rt::Clip& clip);

// True while `clip` shows a refusal.
bool showsRefusal(const rt::Clip& clip);

}  // namespace game
