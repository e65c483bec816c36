#pragma once
// A new empty folder under the system's temporary folder, removed with
// everything in it when the object goes.

#include <filesystem>

namespace platform {

class TempFolder {
public:
    TempFolder();  // throws std::runtime_error when no folder can be made
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform
