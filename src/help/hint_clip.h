#pragma once
// The hint clip `hint` on the game root: frame 1 is closed and shows nothing,
// frames 2..50 are the hint cards, each with the close button CloseMc.

#include "kit/game_clip.h"

namespace game {

class HintClip final : public GameClip {
public:
    static constexpr int kClosedFrame = 1;
    static constexpr int kFirstCard = 2;
    static constexpr int kLastCard = 50;

    explicit HintClip(const rt::ClipInit& init);

    // Makes CloseMc close the card (its handler keeps the design's name
    // CloseMcFun; registered once per button).
    void armClose();
    // Back to the closed frame.
    void closeCard();
};

}  // namespace game
