#pragma once
// A recorded session read back for playing in the window: the lines a
// recording is made of (`seed`, `wait`, `press-at`, `move-at`, `release`,
// `key`, `activate`, `deactivate`, `relaunch`), read by the script reader
// with the driver's own errors, as steps at their virtual times.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <vector>

#include "platform/services.h"
#include "runtime/geometry.h"

namespace driver {

struct RecordedStep {
    enum class Kind { Press, Move, Release, Key, Activate, Deactivate };
    Kind kind;
    double atMs;         // virtual time since the run started
    rt::Point point{};   // for Press and Move
    platform::Key key = platform::Key::Other;
};

// One run of the program, up to a relaunch or the end.
struct RecordedRun {
    std::uint64_t seed = 0;
    std::vector<RecordedStep> steps;
};

using Recording = std::vector<RecordedRun>;

// Throws ScriptError reading "ERROR LINE: reason", as the driver reports
// it, for a line that is no part of a recording or that the driver refuses,
// and for a recording that does not begin with its `seed N` line.
Recording readRecording(std::istream& in);

// The same from a file; std::runtime_error naming the file when it cannot
// be read (no such file, a folder) or holds no recording.
Recording readRecordingFile(const std::filesystem::path& file);

}  // namespace driver
