/*
 * Makes a uniquely named folder with mkdtemp and removes it on destruction, ignoring failures
 * there.
 */
#include "platform/common/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so this must be a writable string; afterwards it holds
    // the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "sixrooms-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder: " + std::generic_category().message(errno));
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
