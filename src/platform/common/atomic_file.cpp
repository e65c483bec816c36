#include "platform/common/atomic_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename only survives a power cut once the folder itself is synced.
void syncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path dir = folder.empty() ? "." : folder;
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::error_code writeAndSync(const std::filesystem::path& file, std::string_view contents) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return lastError();
    std::error_code error;
    if (!writeAll(fd, contents) || ::fsync(fd) != 0) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    return error;
}

}  // namespace

std::error_code writeFileAtomically(const std::filesystem::path& target,
                                    std::string_view contents) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    std::error_code error = writeAndSync(temp, contents);
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    syncFolder(target.parent_path());
    return {};
}

}  // namespace platform
