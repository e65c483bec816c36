#pragma once
// Help for a stuck player: the walkthrough button opens the walkthrough page
// in the browser, silencing the game first. The hint cards are clips of their
// own (hint_clip.h, hint_button.h).

#include <string>

#include "platform/services.h"
#include "shell/screen.h"
#include "shell/signal.h"
#include "state/my_var.h"

namespace game {

class Help {
public:
    // `browser` may be null: the page is then not opened.
    Help(const Screen& screen, MyVar& vars, platform::BrowserService* browser, std::string walkthroughUrl)
        : screen_(screen), vars_(vars), browser_(browser), url_(std::move(walkthroughUrl)) {}

    // The walkthrough is asked for: the game falls silent first.
    Signal<> playHeld;

    // Hides the yes/no prompt and makes walk_btn answer clicks (the handler
    // keeps the design's name walk_fun).
    void armWalkthroughButton();

    // Click on walk_btn: silence, hide the prompt, open the page.
    void askForWalkthrough();
    // Acts on the prompt's yes mark (the design's playVideo).
    void answerPrompt();
    // Opens the walkthrough page while a walkthrough click is pending
    // (the design's HINT_CHECK_FUN).
    void openWalkthrough();

private:
    void hidePrompt();

    const Screen& screen_;
    MyVar& vars_;
    platform::BrowserService* browser_;
    std::string url_;
};

}  // namespace game
