#pragma once
// The file a session is recorded into: a new recording starts with its seed;
// an existing one is continued as a relaunch, with the seed it began with.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/sdl/session_recorder.h"

namespace desktop {

struct RecordingFile {
    std::ofstream stream;
    std::unique_ptr<SessionRecorder> recorder;
    std::uint64_t seed = 0;  // the seed the game is to run with
};

// Opens `path` for recording with `seed`, or continues the recording in it.
// Null with `error` set when the file cannot be written or holds something
// that is not a recording.
std::unique_ptr<RecordingFile> openRecording(const std::filesystem::path& path, std::uint64_t seed,
                                             std::string& error);

}  // namespace desktop
