#pragma once
// The saved-game record as it is in storage, read fresh from the store
// folder (not the running game's copy in memory).

#include <cstddef>
#include <filesystem>
#include <string>

#include "driver/value.h"

namespace driver {

// Null when the key is absent.
Value storedValue(const std::filesystem::path& storeFolder, const std::string& key);
// 0 when the record is empty.
std::size_t storedSize(const std::filesystem::path& storeFolder);

}  // namespace driver
