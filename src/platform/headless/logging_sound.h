#pragma once
// Sound for the headless driver: nothing is heard, every request is logged.

#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

class LoggingSound final : public SoundService {
public:
    void play(const std::string& asset) override;
    void loop(const std::string& asset, double startMs, int loops) override;
    void stopAll() override;

    // "play:NAME", "loop:NAME" and "stopall", oldest first.
    const std::vector<std::string>& log() const { return log_; }
    void clear() { log_.clear(); }

private:
    std::vector<std::string> log_;
};

}  // namespace platform
