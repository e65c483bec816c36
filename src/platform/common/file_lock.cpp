/*
 * The constructor tries once for an flock, without waiting for another holder, and leaves the
 * outcome in state_. fd_ stays open only while the lock is held, since closing it gives the lock
 * up.
 */
#include "platform/common/file_lock.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

// Text that is not all digits counts as unknown: `12a` gives an empty holder.
std::string readHolder(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, got > 0 ? static_cast<std::size_t>(got) : 0);
    const bool digits = !holder.empty() && holder.find_first_not_of("0123456789") == std::string::npos;
    return digits ? holder : "";
}

// Only for the other copy's message: a failure here changes nothing else.
void writeHolder(int fd) {
    const std::string pid = std::to_string(::getpid());
    // Emptied first, or writing 42 over 12345 would leave 42345.
    if (::ftruncate(fd, 0) != 0) return;
    const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    (void)written;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& file) {
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    int result;
    do result = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
        writeHolder(fd_);
        return;
    }
    // errno is judged before readHolder and close, which may overwrite it.
    state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    if (state_ == State::HeldElsewhere) holder_ = readHolder(fd_);
    ::close(fd_);
    fd_ = -1;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
