/*
 * Turns each sound request into one log line; loop leaves out its start time and loop count.
 */
#include "platform/headless/logging_sound.h"

namespace platform {

void LoggingSound::play(const std::string& asset) { log_.push_back("play:" + asset); }

void LoggingSound::loop(const std::string& asset, double, int) { log_.push_back("loop:" + asset); }

void LoggingSound::stopAll() { log_.push_back("stopall"); }

}  // namespace platform
