#pragma once
// A hint button inside a close-up: its child HintMc opens one hint card of
// the root's hint clip. The 49 button symbols differ only in their card.

#include "runtime/clip.h"

namespace game {

class HintButton : public rt::Clip {
public:
    HintButton(const rt::ClipInit& init, int card);

    int card() const { return card_; }

private:
    void showCard();

    int card_;
};

}  // namespace game
