// The save made on progress: the display tick after a pick-up, a solve or
// a room change writes the record; a tick without progress writes nothing.

#include <fstream>

#include <gtest/gtest.h>

#include "state_fixture.h"

namespace {

using testing_state::GameRoot;

// Something other than the game's own record, written straight to storage:
// still there after a tick means that tick wrote nothing.
void writeMarker(const GameRoot& game) {
    std::ofstream(game.folder() / "tarnix.json") << R"({"marker": true})";
}

class SaveOnProgress : public ::testing::Test {
protected:
    SaveOnProgress() {
        game.ads().fields.once = true;  // a game has reached its first room
        game.ads().vars.lastFrame = 4;
        game.stage().runTicks(1);
    }
    GameRoot game;
};

TEST_F(SaveOnProgress, EachKindOfProgressIsStoredByTheNextTick) {
    game::GameRoot& ads = game.ads();
    EXPECT_EQ(game.stored()["lastFrame"], 4);

    ads.inventory.subtakeInv(9);
    ads.vars.redstone_taken = true;
    game.stage().runTicks(1);
    EXPECT_EQ(game.stored()["redstone_taken"], true);
    EXPECT_EQ(game.stored()["array"], platform::Value::array({9}));

    ads.vars.horse_solved = true;
    game.stage().runTicks(1);
    EXPECT_EQ(game.stored()["horse_solved"], true);

    ads.vars.IconCount = 3;
    game.stage().runTicks(1);
    EXPECT_EQ(game.stored()["IconCount"], 3);

    ads.save.writeLastFrame(6);
    game.stage().runTicks(1);
    EXPECT_EQ(game.stored()["lastFrame"], 6);
}

TEST_F(SaveOnProgress, TicksWithoutProgressWriteNothing) {
    writeMarker(game);
    game.ads().fields.timerunss = 99;  // the clock is no progress
    game.ads().vars.TopCount = 2;      // nor a close-up opened
    game.stage().runTicks(30);
    EXPECT_EQ(game.stored(), platform::Value({{"marker", true}}));
}

TEST_F(SaveOnProgress, NothingIsSavedBeforeTheFirstRoomNorAfterAnErase) {
    game.ads().save.erase();
    game.ads().fields.once = false;  // play on the menu: a new game starts
    game.ads().vars.stone_taken = true;
    game.stage().runTicks(5);
    EXPECT_EQ(game.storedSize(), 0u);

    game.ads().fields.once = true;  // its first room
    game.stage().runTicks(1);
    EXPECT_EQ(game.stored()["stone_taken"], true);
}

}  // namespace
