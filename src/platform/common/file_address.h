#pragma once
// A file:// address for a local file, as a browser takes it.

#include <filesystem>
#include <string>

namespace platform {

// The absolute form of `file` as a file address; bytes other than letters,
// digits, "/", "-", ".", "_" and "~" are written as %XX.
std::string fileAddress(const std::filesystem::path& file);

}  // namespace platform
