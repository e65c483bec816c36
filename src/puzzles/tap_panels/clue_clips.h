#pragma once
// The clips that show the three panels' clues, and the thorn panel's
// hotspot, whose room look follows the panel.

#include "runtime/clip.h"

namespace game {

// Hotspot m8 of "f5": the thorn picture behind the swing; its close-up
// (frame 5) is the thorn clue.
class ThornClue : public rt::Clip {
public:
    static constexpr int kCloseUp = 5;
    explicit ThornClue(const rt::ClipInit& init);
};

// Hotspot m4 of "f3": its close-up (frame 2) is the maze clue.
class MazeClue : public rt::Clip {
public:
    explicit MazeClue(const rt::ClipInit& init);
};

// The paper in the examine panel: w1 unfolds it, and the unfolded paper is
// the order clue.
class OrderClue : public rt::Clip {
public:
    explicit OrderClue(const rt::ClipInit& init);
};

// Hotspot m2 of "f3", holding the thorn panel; frame 3 is its look once the
// panel is solved.
class ThornPanelSpot : public rt::Clip {
public:
    explicit ThornPanelSpot(const rt::ClipInit& init);
};

}  // namespace game
