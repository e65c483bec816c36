#pragma once
// Help for a stuck player: the walkthrough button opens the walkthrough page
// in the browser, silencing the game first. The hint cards are clips of their
// own (hint_clip.h, hint_button.h).

namespace game {

class GameRoot;

class Help {
public:
    explicit Help(GameRoot& game) : root_(game) {}

    // Hides the yes/no prompt and makes walk_btn answer clicks with walk_fun.
    void armWalkthroughButton();

    // Click on walk_btn: silence, hide the prompt, open the page.
    void walk_fun();
    // Acts on the prompt's yes mark.
    void playVideo();
    // Opens the walkthrough page while a walkthrough click is pending.
    void HINT_CHECK_FUN();

private:
    void hidePrompt();

    GameRoot& root_;
};

}  // namespace game
