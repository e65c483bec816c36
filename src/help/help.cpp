#include "help/help.h"

#include "shell/ads.h"

namespace game {

void Help::armWalkthroughButton() {
    hidePrompt();
    if (rt::Clip* button = ads_.child("walk_btn"))
        button->arm(rt::PointerEvent::Click, "walk_fun", [this](const rt::PointerInfo&) { walk_fun(); });
}

// Hint_clicked holds the clocks and the music until the page is asked for;
// by then the game is on its way to the background, which holds them instead.
void Help::walk_fun() {
    ads_.vars.Hint_clicked = true;
    ads_.audio.stopAll();
    hidePrompt();
    ads_.vars.yes_Clicked = true;
    playVideo();
}

void Help::playVideo() {
    if (!ads_.vars.yes_Clicked) return;
    ads_.vars.yes_Clicked = false;
    HINT_CHECK_FUN();
    hidePrompt();
}

// A browser that cannot open the page is not reported: the game stays
// silent until its next activation restarts the music.
void Help::HINT_CHECK_FUN() {
    if (!ads_.vars.Hint_clicked) return;
    ads_.vars.Hint_clicked = false;
    platform::Services& services = ads_.services;
    if (services.browser) services.browser->open(services.settings.walkthroughUrl);
}

void Help::hidePrompt() {
    if (rt::Clip* prompt = ads_.child("watch_vid")) prompt->visible = false;
}

}  // namespace game
