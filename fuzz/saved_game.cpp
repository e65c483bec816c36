// The game on any saved game: the menu, continue, a few taps and a save.
// A damaged file must be set aside with a message and play go on, keeping
// what a player relies on (real held items, no negative counts, ...).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "driver/commands.h"
#include "driver/headless_game.h"
#include "driver/play_invariants.h"
#include "driver/script_error.h"
#include "driver/script_lexer.h"
#include "platform/common/temp_folder.h"
#include "quiet.h"
#include "runtime/art_loader.h"

namespace {

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    return art;
}

// The loader runs to the menu, continue is tapped when it is offered, then
// a few taps in the room and a trip to the background, which saves.
const char* const kPlay[] = {"wait 10000", "tap loadbtn", "wait 500",   "tap-at 480 320", "wait 300",
                             "tap-at 120 560", "wait 300", "tap-at 900 300", "wait 300", "deactivate",
                             "activate", "wait 100"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceMessages();
    gameArt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const platform::TempFolder folder;
    std::filesystem::remove(folder.path() / "tarnix.corrupt");
    std::ofstream(folder.path() / "tarnix.json", std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    driver::HeadlessGame game(gameArt(), {folder.path(), false, 0});
    driver::Variables variables;
    driver::Tally tally;
    std::ostringstream out;
    driver::ScriptContext context{game, variables, tally, out, 0};
    driver::PlayInvariants invariants;
    for (const char* line : kPlay) {
        invariants.beforeStep(game);
        try {
            driver::runCommand(context, driver::tokenize(line));
        } catch (const driver::ScriptError&) {
            // continue not offered: the damaged or empty record starts a fresh menu
        }
        const driver::Breach breach = invariants.afterStep(game);
        if (!breach.problem.empty()) {
            std::cout << "after \"" << line << "\": " << breach.problem << std::endl;
            __builtin_trap();
        }
    }
    return 0;
}
