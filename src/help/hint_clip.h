#pragma once
// The hint clip `hint` on the game root: frame 1 is closed and shows nothing,
// frames 2..50 are the hint cards, each with the close button CloseMc. A card
// tells in three steps, one text each: a nudge (nudge_txt), where in the
// house the things it needs are (where_txt) and the answer (answer_txt). Its
// button MoreMc leads one step on and goes at the answer; `stepMark` shows
// the step. Each card opens on the step it was left on.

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
    // The card shown leads to its next step, which it keeps.
    void showMore();

private:
    void armMore();
    // Shows the text, the mark and the more button of the card's step.
    void showStep();
};

}  // namespace game
