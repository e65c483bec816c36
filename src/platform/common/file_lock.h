#pragma once
// An advisory lock on a lock file, held for the life of the object. The
// system releases it when the process ends in any way, so a crash never
// leaves a store locked. The holder writes its process id into the file,
// for the message another process gives.

#include <filesystem>
#include <string>

namespace platform {

class FileLock {
public:
    enum class State {
        Held,           // this object holds the lock
        HeldElsewhere,  // another open of the file holds it (another running copy)
        Unavailable,    // the file cannot be made or opened; nothing is locked
    };

    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }
    // The process id the holder wrote, as text; empty when unknown.
    const std::string& holder() const { return holder_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string holder_;
};

}  // namespace platform
