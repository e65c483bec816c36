/*
 * Chooses the data folders by testing for an art folder at the installed place; without one, art
 * and pages come from the source tree and sounds from assets in the program's folder.
 */
#include "app/data_paths.h"

#include "platform/sdl/sdl_paths.h"

namespace app {

DataFolders findDataFolders() {
    namespace fs = std::filesystem;
    const fs::path program = platform::programFolder();
    // Normalised as text alone, so parent steps fold away without asking the disk.
    const fs::path installed = (program / SIXROOMS_DATA_FROM_PROGRAM).lexically_normal();
    if (fs::is_directory(installed / "art"))
        return {installed / "art", installed, installed / "pages"};
    const fs::path source(SIXROOMS_SOURCE_DIR);
    return {source / "art", program / "assets", source / "docs"};
}

}  // namespace app
