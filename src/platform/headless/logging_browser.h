#pragma once
// A browser for the headless driver: logs the addresses it would open. It
// can be switched off, as a device whose browser opens nothing.

#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

class LoggingBrowser final : public BrowserService {
public:
    // Logs and accepts the addresses the desktop browser would open, while
    // switched on; switched off it refuses every one.
    bool open(const std::string& url) override;

    const std::vector<std::string>& log() const { return log_; }
    void clear() { log_.clear(); }
    void switchOn(bool on) { on_ = on; }

private:
    std::vector<std::string> log_;
    bool on_ = true;
};

}  // namespace platform
