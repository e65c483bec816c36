#include "platform/sdl/recording_file.h"

#include <optional>
#include <sstream>

namespace desktop {

namespace {

// The seed of the recording in `path`; nothing when the file is empty or
// absent; `error` set when its first line is not "seed N".
std::optional<std::uint64_t> recordedSeed(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    std::string first;
    if (!in || !std::getline(in, first)) return std::nullopt;
    std::istringstream words(first);
    std::string word, rest;
    std::uint64_t seed = 0;
    if (!(words >> word >> seed) || word != "seed" || (words >> rest))
        error = path.string() + " is not a recording (its first line is not \"seed N\")";
    return seed;
}

}  // namespace

std::unique_ptr<RecordingFile> openRecording(const std::filesystem::path& path, std::uint64_t seed,
                                             std::string& error) {
    const std::optional<std::uint64_t> earlier = recordedSeed(path, error);
    if (!error.empty()) return nullptr;
    auto file = std::make_unique<RecordingFile>();
    file->stream.open(path, earlier ? std::ios::app : std::ios::trunc);
    if (!file->stream) {
        error = "cannot write the recording " + path.string();
        return nullptr;
    }
    file->recorder = std::make_unique<SessionRecorder>(file->stream);
    file->seed = earlier.value_or(seed);
    if (earlier) file->recorder->relaunched();
    else file->recorder->begin(seed);
    return file;
}

}  // namespace desktop
