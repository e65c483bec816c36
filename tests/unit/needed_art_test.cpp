// Art that nothing else refers to but the code needs is checked at start: a
// deleted art file is named by the symbols it held, one message each.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "game/needed_art.h"
#include "platform/common/temp_folder.h"
#include "program_run.h"
#include "runtime/art_loader.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct DeletedArt {
    const char* file;
    const char* symbol;  // one the game's code needs from it
};

TEST(NeededArt, AMissingArtFileTheCodeNeedsStopsTheProgramAtStartNamingItsSymbols) {
    const DeletedArt deleted[] = {
        {"ads/connectivity_check.json", "Symbol6copy11_549"},
        {"shell/locked_animations.json", "Symbol29copy6_567"},
    };
    for (const DeletedArt& file : deleted) {
        platform::TempFolder scratch;
        fs::copy(fs::path(SIXROOMS_SOURCE_DIR) / "art", scratch.path() / "art", fs::copy_options::recursive);
        fs::remove(scratch.path() / "art" / file.file);
        const auto run = testing_program::runProgram(
            {"--headless", "--script", "/dev/null", "--art", (scratch.path() / "art").string()}, 60s);
        EXPECT_EQ(run.status, 2) << file.file << ": " << run.output;
        EXPECT_NE(run.output.find("sixrooms: broken art: no symbol " + std::string(file.symbol) +
                                  ", which the game needs (is its art file missing?)\n"),
                  std::string::npos)
            << run.output;
    }
}

TEST(NeededArt, TheWholeArtLibraryHasEverySymbolTheCodeNeeds) {
    EXPECT_EQ(game::missingBoundSymbols(rt::loadArtLibrary(fs::path(SIXROOMS_SOURCE_DIR) / "art")),
              std::vector<std::string>{});
}

}  // namespace
