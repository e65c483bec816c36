#pragma once
// Where the desktop keeps the player's files.

#include <filesystem>

namespace platform {

// The per-user folder for the local stores; the system's temporary folder
// when the user has none.
std::filesystem::path defaultStoreFolder();

}  // namespace platform
