#pragma once
// Web pages opened for the player (the walkthrough, the privacy page). A
// page the browser cannot open, at once or later, shows the notice
// `pageNotice` with the page's address, until its button closes it.

#include <string>

#include "platform/services.h"
#include "shell/screen.h"
#include "shell/signal.h"

namespace game {

class PageOpener {
public:
    // `browser` may be null: every page then gets the notice.
    PageOpener(const Screen& screen, platform::BrowserService* browser);
    ~PageOpener();
    PageOpener(const PageOpener&) = delete;
    PageOpener& operator=(const PageOpener&) = delete;

    // A page could not be opened; the game stays in front.
    Signal<> notOpened;

    void open(const std::string& url);

private:
    void showNotice(const std::string& url);

    const Screen& screen_;
    platform::BrowserService* browser_;
};

}  // namespace game
