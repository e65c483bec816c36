#include "app/data_paths.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace {

std::filesystem::path executableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path defaultArtFolder() {
    if (auto env = fromEnvironment("SIXROOMS_ART"); !env.empty()) return env;
    auto beside = executableFolder() / "art";
    if (std::filesystem::is_directory(beside)) return beside;
    return std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art";
}

std::filesystem::path defaultAssetsFolder() {
    if (auto env = fromEnvironment("SIXROOMS_ASSETS"); !env.empty()) return env;
    return executableFolder() / "assets";
}

}  // namespace app
