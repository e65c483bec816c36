#pragma once
// A browser for the headless driver: logs the addresses it would open.

#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

class LoggingBrowser final : public BrowserService {
public:
    // Logs and accepts the addresses the desktop browser would open.
    bool open(const std::string& url) override;

    const std::vector<std::string>& log() const { return log_; }
    void clear() { log_.clear(); }

private:
    std::vector<std::string> log_;
};

}  // namespace platform
