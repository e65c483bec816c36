#pragma once
// The local store on the desktop: one JSON file per named record in a folder.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/services.h"

namespace platform {

class FileStore final : public LocalStore {
public:
    explicit FileStore(std::filesystem::path folder);

    // The same name gives the same record for the life of the store. Throws
    // std::invalid_argument for a name that is not a plain store name.
    StoreRecord& open(const std::string& name) override;

    // Letters, digits, '_' and '-' only, so a name never leaves the folder.
    static bool isValidName(const std::string& name);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<StoreRecord>> records_;
};

}  // namespace platform
