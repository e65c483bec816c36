#pragma once
// A row of pieces that each step on by one frame when tapped, from their
// last frame back to frame 1 (the map pieces). Frame 1 is a piece's right
// picture; a piece on any other frame wears a marker. The row is solved at
// the tap that brings the last piece to frame 1: the pieces stop answering.

#include <functional>

#include "runtime/clip.h"
#include "runtime/filter.h"

namespace game {

struct StepperRow {
    const char* stem;  // pieces stem1 .. stemN, children of the owner
    int count;
    int startFrame;     // where every piece starts when the row is armed
    rt::Filter marker;  // worn by a piece not on frame 1
};

// Every piece on its start frame with the marker, answering taps; `solved`
// runs once, at the tap that completes the row.
void armStepperRow(rt::Clip& owner, const StepperRow& row, std::function<void()> solved);

// The solved row: every piece on frame 1, plain and inert.
void showStepperRowSolved(rt::Clip& owner, const StepperRow& row);

}  // namespace game
