#pragma once
// Opens web addresses in the desktop's browser through the system's opener,
// xdg-open, started directly (never through a shell). An opener that cannot
// be started fails at once; one that gives up (no browser, a page it cannot
// show) is found by poll() and reported as a late failure. One still running
// after a few seconds has handed the page to a browser.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

class DesktopBrowser final : public BrowserService {
public:
    // Waited for at most this long after it started, an opener that is
    // still running counts as having opened its page.
    static constexpr double kSettledMs = 10000;

    // Hands http, https and file addresses to the opener; anything else is
    // refused.
    bool open(const std::string& url) override;
    // Reports the openers that have given up since the last poll, and lets
    // go of the finished ones. Call on the game thread.
    void poll();

private:
    struct Opener {
        pid_t pid;
        std::string url;
        std::uint64_t startedMs;
    };
    std::vector<Opener> openers_;
};

}  // namespace platform
