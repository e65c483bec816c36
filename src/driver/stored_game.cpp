#include "driver/stored_game.h"

#include "platform/common/file_store.h"
#include "state/save_game.h"

namespace driver {

Value storedValue(const std::filesystem::path& storeFolder, const std::string& key) {
    platform::FileStore store(storeFolder);
    return store.open(game::SaveGame::kStoreName).get(key);
}

std::size_t storedSize(const std::filesystem::path& storeFolder) {
    platform::FileStore store(storeFolder);
    return store.open(game::SaveGame::kStoreName).storedSize();
}

}  // namespace driver
