#pragma once
// Finds the DejaVu fonts the game's text is set in.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sdl {

struct FontFiles {
    std::filesystem::path regular;  // DejaVuSans.ttf
    std::filesystem::path bold;     // DejaVuSans-Bold.ttf
};

// Where fontconfig usually keeps fonts: the system's and the user's folders.
std::vector<std::filesystem::path> usualFontFolders();

// Looks through `folders` and their subfolders. Empty, with `error` saying
// what is missing, when either font is not found.
std::optional<FontFiles> findFontFiles(const std::vector<std::filesystem::path>& folders, std::string& error);

}  // namespace sdl
