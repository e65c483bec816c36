#pragma once
// The file a session is recorded into. The recording is written to a new
// temporary file beside it, line by line, and put in the file's place when
// the session ends: an older recording there is replaced whole, never added
// to.

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/sdl/session_recorder.h"

namespace desktop {

class RecordingFile {
public:
    // Starts the recording with `seed`. Throws std::runtime_error naming
    // the file when it cannot be written.
    RecordingFile(std::filesystem::path target, std::uint64_t seed);
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    SessionRecorder& recorder() { return recorder_; }
    // Puts the recording in the target's place. Throws std::runtime_error
    // naming the file when a line could not be written or the rename failed.
    void commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::ofstream stream_;
    SessionRecorder recorder_;
    bool committed_ = false;
};

}  // namespace desktop
