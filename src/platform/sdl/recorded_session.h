#pragma once
// A recording read back for the window: the steps of each run of the
// program, each at its virtual time. Only the lines a recording is made of
// are taken; any other line is refused with its number.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "runtime/geometry.h"

namespace desktop {

struct RecordedStep {
    enum class Kind { Press, Move, Release, Key, Activate, Deactivate };
    Kind kind;
    double atMs;      // virtual time since the run started
    rt::Point point;  // for Press and Move
    platform::Key key = platform::Key::Other;
    int line;
};

struct RecordedSession {
    std::uint64_t seed = 0;
    std::vector<std::vector<RecordedStep>> runs;  // split at each relaunch
};

// Null with `error` ("LINE: reason") when a line is not one a recording holds.
std::optional<RecordedSession> readRecording(std::istream& in, std::string& error);

}  // namespace desktop
