/*
 * Replaces a file by filling a temporary one beside it, syncing that, renaming it over the target
 * and syncing the folder. The data is synced before the rename, so the target's name never points
 * to contents still waiting to be written. Failures travel through errno, which lastError must
 * read before another call changes it.
 */
#include "platform/common/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// One write may take only part of the data: if 4 of 10 bytes go out, the loop goes round again
// with the other 6.
bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so one is given here; otherwise lastError could report
        // success or an old error.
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
    // Not reported, because the target already has its new contents by now.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::error_code writeAndSync(int fd, std::string_view contents) {
    std::error_code error;
    // mkostemp creates the file readable by its owner only, hence the fchmod. The chain stops at
    // the first failure, so errno still belongs to it.
    if (::fchmod(fd, 0644) != 0 || !writeAll(fd, contents) || ::fsync(fd) != 0) error = lastError();
    // The descriptor is closed even after a failure, and the earlier error is the one kept.
    if (::close(fd) != 0 && !error) error = lastError();
    return error;
}

std::string temporaryPrefix(const std::filesystem::path& target) { return target.string() + ".tmp"; }

}  // namespace

std::error_code writeFileAtomically(const std::filesystem::path& target,
                                    std::string_view contents) {
    std::string temp = temporaryPrefix(target) + "-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code error = writeAndSync(fd, contents);
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    syncFolder(target.parent_path());
    return {};
}

std::error_code writeFileReplacing(const std::filesystem::path& target, std::string_view contents) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return writeFileAtomically(target, contents);
    // Never renamed over: that would put a plain file in a device's place.
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code error;
    if (!writeAll(fd, contents)) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    return error;
}

bool isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& target) {
    // For a target `a.json`, `a.json.tmp-Ab12Cd` in the same folder matches and `a.json` itself
    // does not.
    return candidate.parent_path() == target.parent_path() &&
           candidate.string().rfind(temporaryPrefix(target), 0) == 0;
}

}  // namespace platform
