// What holds play, as the game tells its clock and its music: a game not
// started, the background, the offline notice, the walkthrough on its way;
// the music also while the exit dialog is up.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime_fixture.h"
#include "state_fixture.h"

namespace {

using Log = std::vector<std::string>;
using testing_state::BareGame;

class PlayHolds : public ::testing::Test {
protected:
    PlayHolds() {
        game.stage().deliver([this] { game.ads().beginPlay(); });
        arrival = game.sound().log();
    }
    // The exit dialog is a clip of the root: it shows or hides itself.
    BareGame game{[](rt::ArtLibrary& art, rt::Symbol& root, rt::ClassRegistry&) {
        art.add(testing_rt::square("Dialog", 1));
        root.placements.push_back(testing_rt::at("ext_level", "Dialog", 0, 0, 1));
    }};
    Log arrival;
};

TEST_F(PlayHolds, TheFirstRoomStartsTheMusicLoop) {
    EXPECT_EQ(arrival, (Log{"play:button", "loop:bgSound"}));
    EXPECT_TRUE(game.ads().playRuns());
}

TEST_F(PlayHolds, EachHoldStopsTheClockAndKeepsTheMusicSilent) {
    game::Game& g = game.ads();
    const struct {
        const char* why;
        bool clockHeld;
        std::function<void()> hold;
    } holds[] = {
        {"no game in progress", true, [&] { g.fields.gametimeStart = false; }},
        {"in the background", true, [&] { g.fields.timedeactive = true; }},
        {"offline notice up", true, [&] { g.vars.monVal = true; }},
        {"opening the walkthrough", true, [&] { g.vars.Hint_clicked = true; }},
        {"exit dialog up", false, [&] { g.lifecycle.openExitDialog(); }},
    };
    for (const auto& h : holds) {
        h.hold();
        game.sound().clear();
        const int seconds = g.fields.timerunss;
        game.stage().advanceBy(1000);
        g.audio.resumeMusic();
        EXPECT_EQ(game.sound().log(), Log{}) << h.why;
        EXPECT_EQ(g.fields.timerunss, h.clockHeld ? seconds : seconds + 1) << h.why;
        game.stage().deliver([&] {
            g.fields.gametimeStart = true;
            g.fields.timedeactive = false;
            g.vars.monVal = g.vars.Hint_clicked = false;
            if (g.lifecycle.dialogShown()) g.lifecycle.answerNo();
        });
    }
    game.sound().clear();
    g.audio.resumeMusic();
    EXPECT_EQ(game.sound().log(), (Log{"stopall", "loop:bgSound"}));
}

}  // namespace
