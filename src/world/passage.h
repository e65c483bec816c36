#pragma once
// A passage: a doorway in a close-up that leads to another room. Going
// through records that no close-up is open (TopCount 0), so the room arrived
// in shows none, and jumps the root to the room's frame. The close-up is
// discarded by that jump: nothing may touch it afterwards.

#include <string>

#include "runtime/clip.h"

namespace game {

// Leaves the room of `from` for the room frame labelled `room`.
void goThroughPassage(const rt::Clip& from, const std::string& room);

// Makes `doorway` clickable; its first click detaches the handler and goes
// through to `room`.
void armPassage(rt::Clip& doorway, const std::string& room);

}  // namespace game
