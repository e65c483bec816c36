#include "driver/stored_game.h"

#include <system_error>

#include "platform/common/file_record.h"
#include "state/saved_record.h"

namespace driver {

// Read without opening the record, so that a damaged file stays where it is.
Value storedValue(const std::filesystem::path& storeFolder, const std::string& key) {
    const Value record = platform::FileRecord::peek(storeFolder, game::kSavedGameStore);
    auto found = record.find(key);
    return found == record.end() ? Value() : *found;
}

std::size_t storedSize(const std::filesystem::path& storeFolder) {
    std::error_code error;
    const auto file = platform::FileRecord::fileOf(storeFolder, game::kSavedGameStore);
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::size_t>(size);
}

}  // namespace driver
