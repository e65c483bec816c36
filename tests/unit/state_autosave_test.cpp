// The save made on progress: the display tick after a pick-up, a solve or
// a room change writes the record; a tick without progress writes nothing.
// Each change is made within an event, as taps, timers and the driver make
// them: the game looks for progress when each event is over.

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "state_fixture.h"

namespace {

using testing_state::BareGame;

// Something other than the game's own record, written straight to storage:
// still there after a tick means that tick wrote nothing.
void writeMarker(const BareGame& game) {
    std::ofstream(game.folder() / "tarnix.json") << R"({"marker": true})";
}

class SaveOnProgress : public ::testing::Test {
protected:
    SaveOnProgress() {
        during([this] {
            game.ads().fields.once = true;  // a game has reached its first room
            game.ads().vars.lastFrame = 4;
        });
        game.stage().runTicks(1);
    }
    void during(const rt::Action& event) { game.stage().deliver(event); }
    BareGame game;
};

TEST_F(SaveOnProgress, EachKindOfProgressIsStoredByTheNextTick) {
    game::Game& ads = game.ads();
    EXPECT_EQ(game.stored()["lastFrame"], 4);

    during([&] {
        ads.inventory.pickUp(9);
        ads.vars.redstone_taken = true;
    });
    game.stage().runTicks(1);
    EXPECT_EQ(game.stored()["redstone_taken"], true);
    EXPECT_EQ(game.stored()["array"], platform::Value::array({9}));

    during([&] { ads.vars.horse_solved = true; });
    game.stage().runTicks(1);
    EXPECT_EQ(game.stored()["horse_solved"], true);

    during([&] { ads.vars.IconCount = 3; });
    game.stage().runTicks(1);
    EXPECT_EQ(game.stored()["IconCount"], 3);

    during([&] { ads.save.writeLastFrame(6); });
    game.stage().runTicks(1);
    EXPECT_EQ(game.stored()["lastFrame"], 6);
}

TEST_F(SaveOnProgress, TicksWithoutProgressWriteNothing) {
    writeMarker(game);
    during([this] {
        game.ads().fields.timerunss = 99;  // the clock is no progress
        game.ads().vars.TopCount = 2;      // nor a close-up opened
    });
    game.stage().runTicks(30);
    EXPECT_EQ(game.stored(), platform::Value({{"marker", true}}));
}

TEST_F(SaveOnProgress, NothingIsSavedBeforeTheFirstRoomNorAfterAnErase) {
    during([this] {
        game.ads().save.erase();
        game.ads().fields.once = false;  // play on the menu: a new game starts
        game.ads().vars.stone_taken = true;
    });
    game.stage().runTicks(5);
    EXPECT_EQ(game.storedSize(), 0u);

    during([this] { game.ads().fields.once = true; });  // its first room
    game.stage().runTicks(1);
    EXPECT_EQ(game.stored()["stone_taken"], true);
}

// Autosave wakes the stage only when there is something to save: a room
// where only the clock runs sleeps until the clock's next second.
TEST(StillRoom, IsDueOnlyAtTheClocksNextSecond) {
    BareGame game;
    rt::Stage& stage = game.stage();
    stage.deliver([&] { game.ads().beginPlay(); });
    ASSERT_EQ(game.root().currentLabel(), "main");
    stage.runTicks(1);
    EXPECT_EQ(game.stored()["lastFrame"], 4);
    EXPECT_EQ(stage.nextEventDue(), std::optional<double>(1000));
    stage.advanceTo(1000);
    EXPECT_EQ(game.ads().fields.timerunss, 1);
    EXPECT_EQ(stage.nextEventDue(), std::optional<double>(2000));
}

}  // namespace

namespace {

// The in-place look agrees with a fresh snapshot for every kind of change.
TEST(Progress, HeldProgressAgreesWithASnapshot) {
    const struct {
        const char* change;
        bool isProgress;
        std::function<void(game::GameFields&, game::MyVar&)> make;
    } changes[] = {
        {"nothing", false, [](game::GameFields&, game::MyVar&) {}},
        {"the first flag", true, [](game::GameFields&, game::MyVar& v) { v.horse_seen1 = true; }},
        {"the last flag", true, [](game::GameFields&, game::MyVar& v) { v.book_clicked = true; }},
        {"a stack count", true, [](game::GameFields&, game::MyVar& v) { v.IconCount2 = 2; }},
        {"the held list", true, [](game::GameFields& f, game::MyVar&) { f.array = {9, 4}; }},
        {"the room", true, [](game::GameFields&, game::MyVar& v) { v.lastFrame = 6; }},
        {"the clock", false, [](game::GameFields& f, game::MyVar&) { f.timerunss = 30; }},
        {"a close-up", false, [](game::GameFields&, game::MyVar& v) { v.TopCount = 3; }},
    };
    for (const auto& c : changes) {
        game::GameFields fields;
        game::MyVar vars;
        fields.array = {4};
        const game::Progress before = game::progressOf(fields, vars);
        c.make(fields, vars);
        EXPECT_EQ(game::holdsProgress(before, fields, vars), !c.isProgress) << c.change;
        EXPECT_EQ(game::holdsProgress(before, fields, vars), game::progressOf(fields, vars) == before) << c.change;
    }
}

}  // namespace
