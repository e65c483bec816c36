#include "help/help.h"

namespace game {

void Help::armWalkthroughButton() {
    hidePrompt();
    if (rt::Clip* button = screen_.child("walk_btn"))
        button->arm(rt::PointerEvent::Click, "walk_fun", [this](const rt::PointerInfo&) { askForWalkthrough(); });
}

// Hint_clicked holds the clocks and the music until the page is asked for;
// by then the game is on its way to the background, which holds them instead.
void Help::askForWalkthrough() {
    vars_.Hint_clicked = true;
    playHeld.emit();
    hidePrompt();
    vars_.yes_Clicked = true;
    answerPrompt();
}

void Help::answerPrompt() {
    if (!vars_.yes_Clicked) return;
    vars_.yes_Clicked = false;
    openWalkthrough();
    hidePrompt();
}

void Help::openWalkthrough() {
    if (!vars_.Hint_clicked) return;
    vars_.Hint_clicked = false;
    pages_.open(url_);
}

void Help::hidePrompt() {
    if (rt::Clip* prompt = screen_.child("watch_vid")) prompt->visible = false;
}

}  // namespace game
