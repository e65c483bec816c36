#include "help/hint_button.h"

namespace game {

HintButton::HintButton(const rt::ClipInit& init, int card) : GameClip(init), card_(card) {
    onFrame(1, [this] {
        stop();
        if (rt::Clip* button = child("HintMc"))
            button->arm(rt::PointerEvent::Click, "HintMcFun", [this](const rt::PointerInfo&) { showCard(); });
    });
}

// Replaces whatever card is open; no sound, no flag, the clock runs on.
void HintButton::showCard() {
    if (rt::Clip* hint = game().screen("hint")) hint->gotoAndStop(card_);
}

}  // namespace game
