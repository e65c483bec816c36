#include "help/help.h"

#include "shell/game_root.h"

namespace game {

void Help::armWalkthroughButton() {
    hidePrompt();
    if (rt::Clip* button = root_.child("walk_btn"))
        button->arm(rt::PointerEvent::Click, "walk_fun", [this](const rt::PointerInfo&) { walk_fun(); });
}

// Hint_clicked holds the clocks and the music until the page is asked for;
// by then the game is on its way to the background, which holds them instead.
void Help::walk_fun() {
    root_.vars.Hint_clicked = true;
    root_.audio.stopAll();
    hidePrompt();
    root_.vars.yes_Clicked = true;
    playVideo();
}

void Help::playVideo() {
    if (!root_.vars.yes_Clicked) return;
    root_.vars.yes_Clicked = false;
    HINT_CHECK_FUN();
    hidePrompt();
}

// A browser that cannot open the page is not reported: the game stays
// silent until its next activation restarts the music.
void Help::HINT_CHECK_FUN() {
    if (!root_.vars.Hint_clicked) return;
    root_.vars.Hint_clicked = false;
    platform::Services& services = root_.services;
    if (services.browser) services.browser->open(services.settings.walkthroughUrl);
}

void Help::hidePrompt() {
    if (rt::Clip* prompt = root_.child("watch_vid")) prompt->visible = false;
}

}  // namespace game
