#include "help/hint_clip.h"

namespace game {

HintClip::HintClip(const rt::ClipInit& init) : GameClip(init) {
    // Only the card and its close button take taps; around the card the
    // game stays live, so another hint button can replace the card.
    mouseEnabled = false;
    stopOn({kClosedFrame});
    for (int card = kFirstCard; card <= kLastCard; ++card)
        onFrame(card, [this] {
            stop();
            armClose();
        });
}

void HintClip::armClose() {
    if (rt::Clip* close = child("CloseMc"))
        close->arm(rt::PointerEvent::Click, "CloseMcFun", [this](const rt::PointerInfo&) { closeCard(); });
}

void HintClip::closeCard() { gotoAndStop(kClosedFrame); }

}  // namespace game
