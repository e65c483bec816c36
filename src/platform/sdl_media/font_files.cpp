/*
 * Locates the regular and the bold font file on disk. findFontFiles goes through the folders in
 * the order given, such as the list from usualFontFolders, and looks for each file name
 * separately, so the two may come from different folders. Folders that are absent or unreadable
 * are passed over instead of raising an error.
 */
#include "platform/sdl_media/font_files.h"

#include <cstdlib>
#include <system_error>

namespace sdl {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRegular = "DejaVuSans.ttf";
constexpr const char* kBold = "DejaVuSans-Bold.ttf";

// A file directly in the folder is taken before the slower walk through its subfolders. For a
// folder that does not exist the iterator's constructor sets ec, so the loop does not start.
std::optional<fs::path> findIn(const fs::path& folder, const std::string& file) {
    std::error_code ec;
    if (fs::is_regular_file(folder / file, ec)) return folder / file;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (it->path().filename() == file && it->is_regular_file(ec)) return it->path();
    return std::nullopt;
}

std::optional<fs::path> findAnywhere(const std::vector<fs::path>& folders, const std::string& file) {
    for (const fs::path& folder : folders)
        if (auto found = findIn(folder, file)) return found;
    return std::nullopt;
}

}  // namespace

std::vector<fs::path> usualFontFolders() {
    std::vector<fs::path> out{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts"};
    // An empty variable counts as unset; it would otherwise give a path relative to the working
    // directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) out.push_back(fs::path(data) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        out.push_back(fs::path(home) / ".local/share/fonts");
        out.push_back(fs::path(home) / ".fonts");
    }
    out.push_back("/usr/local/share/fonts");
    return out;
}

std::optional<FontFiles> findFontFiles(const std::vector<fs::path>& folders, std::string& error) {
    auto regular = findAnywhere(folders, kRegular);
    // Searched for even when the regular font is missing, so that error can name both.
    auto bold = findAnywhere(folders, kBold);
    if (regular && bold) return FontFiles{*regular, *bold};
    std::string missing = !regular && !bold ? std::string(kRegular) + " and " + kBold : !regular ? kRegular : kBold;
    error = "font " + missing + " not found (install the DejaVu fonts, e.g. the fonts-dejavu-core package)";
    return std::nullopt;
}

}  // namespace sdl
