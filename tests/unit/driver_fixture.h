#pragma once
// The driver on the sample art of tests/data/driver: a game on its own
// temporary store folder, and scripts run against it from text.

#include <fstream>
#include <sstream>
#include <string>

#include "driver/clip_path.h"
#include "driver/headless_game.h"
#include "driver/script_runner.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"

namespace testing_driver {

inline const rt::ArtLibrary& sampleArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_TEST_DATA) + "/driver");
    return art;
}

struct ScriptResult {
    int status = -1;
    std::string output;
};

struct DriverFixture {
    platform::TempFolder store;
    driver::HeadlessGame game{sampleArt(), {store.path(), true, 0}};

    ScriptResult run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        ScriptResult result;
        result.status = driver::runScript(game, in, out);
        result.output = out.str();
        return result;
    }
    rt::Clip& clip(const std::string& path) { return driver::requireClip(game.stage().root(), path); }
};

// Writes `text` to `name` in `folder` and returns the file's path.
inline std::string writeFile(const platform::TempFolder& folder, const std::string& name, const std::string& text) {
    const auto path = folder.path() / name;
    std::ofstream(path) << text;
    return path.string();
}

}  // namespace testing_driver
