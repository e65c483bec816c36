#include "platform/sdl/recording_file.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

namespace desktop {

namespace {

// A new file of its own beside `target`; empty when none can be made.
std::filesystem::path newFileBeside(const std::filesystem::path& target) {
    std::string name = target.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return {};
    ::close(fd);
    return name;
}

}  // namespace

RecordingFile::RecordingFile(std::filesystem::path target, std::uint64_t seed)
    : target_(std::move(target)), recorder_(stream_) {
    // Only a file is replaced: never a folder, a device or a pipe.
    const auto kind = std::filesystem::status(target_).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular)
        throw std::runtime_error("cannot record into " + target_.string() + ": it is not a file");
    temporary_ = newFileBeside(target_);
    if (!temporary_.empty()) stream_.open(temporary_, std::ios::trunc);
    if (!stream_.is_open()) {
        if (!temporary_.empty()) std::filesystem::remove(temporary_);
        throw std::runtime_error("cannot write the recording " + target_.string());
    }
    recorder_.begin(seed);
}

// A recording that was not put in place goes; only a program killed on the
// way leaves its temporary file behind.
RecordingFile::~RecordingFile() {
    if (committed_ || temporary_.empty()) return;
    stream_.close();
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

void RecordingFile::commit() {
    stream_.close();
    if (stream_.fail()) throw std::runtime_error("cannot write the recording " + target_.string());
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) throw std::runtime_error("cannot write the recording " + target_.string() + ": " + error.message());
    committed_ = true;
}

}  // namespace desktop
