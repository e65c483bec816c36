#include "driver/screenshot.h"

#include <optional>
#include <ostream>

#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl_media/shot.h"

namespace driver {

int runShot(const rt::ArtLibrary& art, const ShotOptions& options, std::ostream& err) {
    try {
        // A store folder of its own, so the player's saved game neither shows
        // in the screenshot nor is touched by it; removed afterwards.
        std::optional<platform::TempFolder> scratch;
        if (options.storeFolder.empty()) scratch.emplace();
        HeadlessGame game(art, {scratch ? scratch->path() : options.storeFolder, false, options.seed}, options.pages,
                          options.assetsFolder);
        game.session().step(options.afterMs);
        std::string error;
        if (!sdl::writeStagePng(game.stage(), options.file, error)) {
            err << "sixrooms: " << error << "\n";
            return 2;
        }
        return 0;
    } catch (const std::exception& e) {
        err << "sixrooms: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace driver
