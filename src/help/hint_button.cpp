#include "help/hint_button.h"

#include "shell/game_context.h"

namespace game {

HintButton::HintButton(const rt::ClipInit& init, int card) : Clip(init), card_(card) {
    frameAction(1, [this] {
        stop();
        if (rt::Clip* button = child("HintMc"))
            button->arm(rt::PointerEvent::Click, "HintMcFun", [this](const rt::PointerInfo&) { showCard(); });
    });
}

// Replaces whatever card is open; no sound, no flag, the clock runs on.
void HintButton::showCard() {
    if (rt::Clip* hint = GameContext::of(*this).screen("hint")) hint->gotoAndStop(card_);
}

}  // namespace game
