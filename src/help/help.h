#pragma once
// Help for a stuck player: the walkthrough button opens the walkthrough page
// in the browser, silencing the game first; a page that cannot be opened
// gives a notice with its address. The hint cards are clips of their
// own (hint_clip.h, hint_button.h).

#include <string>

#include "shell/page_opener.h"
#include "shell/screen.h"
#include "shell/signal.h"
#include "state/my_var.h"

namespace game {

class Help {
public:
    Help(const Screen& screen, MyVar& vars, PageOpener& pages, std::string walkthroughUrl)
        : screen_(screen), vars_(vars), pages_(pages), url_(std::move(walkthroughUrl)) {}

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
    PageOpener& pages_;
    std::string url_;
};

}  // namespace game
