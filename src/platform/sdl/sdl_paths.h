#pragma once
// Where the desktop keeps the player's files, and where the program itself lies.

#include <filesystem>

namespace platform {

// The per-user folder for the local stores; the system's temporary folder
// when the user has none.
std::filesystem::path defaultStoreFolder();

// The folder holding the running program; the current folder when the
// system does not say.
std::filesystem::path programFolder();

}  // namespace platform
