/*
 * Hands out the records of one folder, building each FileRecord on the first request for its name
 * and returning that same object afterwards. The name is checked first, because it becomes part of
 * a file name.
 */
#include "platform/common/file_store.h"

#include <algorithm>
#include <stdexcept>

#include "platform/common/file_record.h"

namespace platform {

FileStore::FileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

StoreRecord& FileStore::open(const std::string& name) {
    if (!isValidName(name)) throw std::invalid_argument("invalid store name \"" + name + "\"");
    auto& record = records_[name];
    if (!record) record = std::make_unique<FileRecord>(folder_, name);
    return *record;
}

bool FileStore::isValidName(const std::string& name) {
    auto plain = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    };
    // The empty name is refused separately because all_of is true for an empty range.
    return !name.empty() && std::all_of(name.begin(), name.end(), plain);
}

}  // namespace platform
