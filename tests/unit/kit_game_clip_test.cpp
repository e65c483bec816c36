// The base of every game clip: its frame table, one-click spots, locked spans,
// pick-ups and the clip's own tweens, on a small puzzle of eight frames.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/game_clip.h"
#include "runtime_fixture.h"
#include "state_fixture.h"

namespace {

using game::MyVar;
using testing_rt::box;
using testing_rt::place;

// Global because the stage creates the Crank through the class registry, so a test has no chance
// to hand it a log of its own.
std::vector<std::string> gLog;
int gCompletions = 0;

// Frame 1 waits for one click on w1; frames 3..5 hold input; frame 8 is the
// rest frame with the knife to take.
class Crank final : public game::GameClip {
public:
    // The frame table is filled in the constructor. Frame 1 stops the clip until w1 is clicked,
    // the click plays on from frame 2, and the span then locks, unlocks and stops it without
    // further help.
    explicit Crank(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            gLog.push_back("first");
            stop();
            clickOnce("w1", [this] {
                gLog.push_back("clicked");
                gotoAndPlay(2);
            });
        });
        onFrame(1, [] { gLog.push_back("second"); });
        // The lock includes frame 3 and ends on arriving at frame 6, so input is held on 3, 4 and
        // 5.
        lockSpan({.lockAt = 3, .unlockAt = 6, .endAt = 8});
        onFrame(8, [this] { pickUp("sk", &MyVar::knife_taken, game::Item::Knife); });
    }
    using GameClip::tween;
};

rt::Symbol symbol(const std::string& name, int frames, float size) {
    rt::Symbol s;
    s.name = name;
    s.frameCount = frames;
    s.shapes.push_back(box(0, 0, size, size));
    return s;
}

class GameClipTest : public ::testing::Test {
protected:
    // Spots are 10 by 10. The one at 100, 100 is hit by a tap at 105, 105 and exists on all
    // frames; the one at 200, 100 appears on frame 8 only.
    GameClipTest()
        : game([](rt::ArtLibrary& art, rt::Symbol& root, rt::ClassRegistry& classes) {
              art.add(symbol("Spot", 1, 10));
              rt::Symbol crank = symbol("Crank", 8, 1);
              crank.placements = {place("w1", "Spot", 1, 8, 1, 100, 100), place("sk", "Spot", 8, 8, 2, 200, 100)};
              art.add(std::move(crank));
              classes.bind<Crank>("Crank");
              root.placements = {place("host", "Crank", 1, 10, 1), place("other", "Spot", 1, 10, 2, 400, 400)};
          }) {}
    // The log is cleared before the relaunch, because the new Crank writes its frame 1 entries
    // during it. In the other order the entries would be lost.
    void SetUp() override {
        gLog.clear();
        gCompletions = 0;
        game.relaunch();
    }
    game::Game& ads() { return game.ads(); }
    Crank& crank() { return *ads().screen.root().childAs<Crank>("host"); }
    void tap(float x, float y) {
        game.stage().pointerDown(x, y);
        game.stage().pointerUp(x, y);
    }

    testing_state::BareGame game;
};

TEST_F(GameClipTest, ActionsOfOneFrameRunInTheOrderTheyWereAdded) {
    EXPECT_EQ(gLog, (std::vector<std::string>{"first", "second"}));
}

// The first tap sends the clip on to frame 2. It is stopped there so that the second tap meets the
// same spot, which has lost its handler and its hand cursor.
TEST_F(GameClipTest, TheSecondClickOnASpotIsIgnored) {
    EXPECT_TRUE(crank().child("w1")->buttonMode);
    tap(105, 105);
    crank().stop();
    tap(105, 105);
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "clicked"), 1);
    EXPECT_FALSE(crank().child("w1")->buttonMode);
}

TEST_F(GameClipTest, InputIsHeldFromFrameThreeUpToFrameSixAndTheClipRestsOnEight) {
    tap(105, 105);
    // frame shown -> input locked, as the player sees it
    const std::vector<std::pair<int, bool>> expected = {{2, false}, {3, true}, {4, true}, {5, true},
                                                        {6, false}, {7, false}, {8, false}};
    // Each round checks the frame on show and then runs one tick, so a frame skipped or held too
    // long fails at once.
    for (const auto& [frame, locked] : expected) {
        EXPECT_EQ(crank().currentFrame(), frame);
        EXPECT_EQ(!ads().screen.root().mouseEnabled, locked) << "frame " << frame;
        game.stage().runTicks(1);
    }
    game.stage().runTicks(3);
    EXPECT_EQ(crank().currentFrame(), 8);
    EXPECT_FALSE(crank().isPlaying());
}

// Jumps straight to frame 8, whose action must still run. The tap sets the flag, adds the item to
// the list and hides the spot.
TEST_F(GameClipTest, TheRestFrameOffersItsItemOnce) {
    crank().gotoAndStop(8);
    game.stage().pointerDown(205, 105);
    game.stage().pointerUp(205, 105);
    EXPECT_TRUE(ads().vars.knife_taken);
    EXPECT_EQ(ads().fields.array, (game::IntList{game::idOf(game::Item::Knife)}));
    EXPECT_FALSE(crank().child("sk")->visible);
}

// The moved clip survives; only the puzzle that started the tween is removed. The 500 ms are well
// over the tween's 100 ms, and the next test runs the same tween with the puzzle alive, which
// shows that the zero here comes from the removal.
TEST_F(GameClipTest, ATweenOfAnotherClipSkipsItsEndOnceThePuzzleIsGone) {
    rt::Clip& other = *ads().screen.child("other");
    crank().tween(other, {.seconds = 0.1, .props = {{rt::Prop::X, 0}}, .onComplete = [] { ++gCompletions; }});
    ads().screen.root().removeChild(&crank());
    game.stage().advanceBy(500);
    EXPECT_EQ(gCompletions, 0);
}

TEST_F(GameClipTest, ATweenEndsWhileThePuzzleLives) {
    crank().tween(*ads().screen.child("other"), {.seconds = 0.1, .props = {{rt::Prop::X, 0}}, .onComplete = [] { ++gCompletions; }});
    game.stage().advanceBy(500);
    EXPECT_EQ(gCompletions, 1);
}

// The exact text matters: it gives the clip's class, its place on the stage and the missing child.
TEST_F(GameClipTest, AMissingRequiredChildNamesTheClipAndItsPath) {
    try {
        crank().requireChild("lever");
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Crank at host: no child lever");
    }
}

}  // namespace
