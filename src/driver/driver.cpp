/*
 * Checks the options, opens the script and builds the game on the chosen store folder, then leaves
 * the run to runScript, whose result becomes the exit status. What goes wrong before that is told
 * on `err` and gives 2.
 */
#include "driver/driver.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "driver/headless_game.h"
#include "driver/script_runner.h"
#include "platform/common/temp_folder.h"

namespace driver {

int runHeadless(const rt::ArtLibrary& art, const DriverOptions& options) {
    return runHeadless(art, options, std::cout, std::cerr);
}

int runHeadless(const rt::ArtLibrary& art, const DriverOptions& options, std::ostream& out, std::ostream& err) {
    if (options.ads != "none" && options.ads != "fake") {
        err << "sixrooms: --ads takes none or fake, not " << options.ads << "\n";
        return 2;
    }
    std::ifstream file;
    if (options.script != "-") {
        // Some standard libraries open a directory as a stream without complaint and fail only on
        // reading, which would look like an empty script. Leaving the file closed sends a
        // directory to the error below.
        if (!std::filesystem::is_directory(options.script)) file.open(options.script);
        if (!file.is_open()) {
            err << "sixrooms: cannot read the script " << options.script << "\n";
            return 2;
        }
    }
    std::istream& script = options.script == "-" ? std::cin : file;
    try {
        // Declared before the game so that it is destroyed after it: the folder object has to
        // outlive the game that keeps its store there.
        std::optional<platform::TempFolder> temporary;
        if (options.storeFolder.empty()) temporary.emplace();
        HeadlessSetup setup{temporary ? temporary->path() : options.storeFolder, options.ads == "fake",
                            options.seed};
        // Optional so that construction can have its own try block and message while the game
        // lives on for runScript below.
        std::optional<HeadlessGame> game;
        try {
            game.emplace(art, setup, options.pages, options.assetsFolder);
        } catch (const std::exception& e) {
            err << "sixrooms: the game could not start: " << e.what() << "\n";
            return 2;
        }
        return runScript(*game, script, out);
    } catch (const std::exception& e) {
        err << "sixrooms: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace driver
