#pragma once
// A hint button inside a close-up: its child HintMc opens one hint card of
// the root's hint clip. The 49 button symbols differ only in their card.

#include "kit/game_clip.h"

namespace game {

class HintButton : public GameClip {
public:
    HintButton(const rt::ClipInit& init, int card);

    int card() const { return card_; }

private:
    void showCard();

    int card_;
};

}  // namespace game
