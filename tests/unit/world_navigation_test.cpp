// The arrows between the rooms: where one tap leads from each room, the
// close-up that a return to "f1" reopens, and the room noted for continue.

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using testing_world::WorldGame;

struct Move {
    const char* from;
    const char* arrow;
    const char* to;
    int topCount;  // TopCount after the move (0 = no close-up reopened)
};

class ArrowMove : public ::testing::TestWithParam<Move> {};

// Each tap delivers both a press and a click to the arrow; only one move
// may come of it, so Left in "f3" stops in "f2" and Left in "f1" in "main".
TEST_P(ArrowMove, OneTapMakesOneMove) {
    const Move& move = GetParam();
    WorldGame world;
    world.enter(move.from);
    world.tap(move.arrow);
    world.stage().advanceBy(20);

    game::Game& ads = world.game();
    EXPECT_EQ(world.ads().currentLabel(), move.to);
    EXPECT_EQ(ads.vars.TopCount, move.topCount);
    EXPECT_EQ(ads.vars.pframe, move.to);
    EXPECT_EQ(ads.vars.lastFrame, world.ads().frameOf(move.to));
    EXPECT_EQ(world.clip("holder/dor/m1").currentFrame(), move.topCount == 1 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(RoomGraph, ArrowMove,
                         ::testing::Values(Move{"main", "Right_btn", "f1", 0}, Move{"f1", "Right_btn", "f1", 0},
                                           Move{"f1", "Left_btn", "main", 0}, Move{"f2", "Right_btn", "f3", 0},
                                           Move{"f2", "Left_btn", "f1", 1}, Move{"f3", "Right_btn", "f3", 0},
                                           Move{"f3", "Left_btn", "f2", 0}, Move{"f4", "Right_btn", "f4", 0},
                                           Move{"f4", "Left_btn", "f1", 0}, Move{"f5", "Left_btn", "f1", 1}));

TEST(Arrows, EachRoomShowsItsArrowsAndHidesUpAndDown) {
    struct Shown {
        const char* room;
        bool left, right;
    };
    for (const Shown& s : {Shown{"main", false, true}, Shown{"f1", true, false}, Shown{"f2", true, true},
                           Shown{"f3", true, false}, Shown{"f4", true, false}, Shown{"f5", true, false}}) {
        WorldGame world;
        world.enter(s.room);
        EXPECT_EQ(world.clip("Left_btn").visible, s.left) << s.room;
        EXPECT_EQ(world.clip("Right_btn").visible, s.right) << s.room;
        EXPECT_FALSE(world.clip("Up_btn").visible) << s.room;
        EXPECT_FALSE(world.clip("Down_btn").visible) << s.room;
    }
}

// A press that moved: its release over the same arrow (now in the next
// room) is spent, and the next tap moves again.
TEST(Arrows, TheReleaseOfAMovingPressIsSpent) {
    WorldGame world;
    world.enter("f3");
    world.press("Left_btn");
    EXPECT_EQ(world.ads().currentLabel(), "f2");
    world.release();
    EXPECT_EQ(world.ads().currentLabel(), "f2");
    world.tap("Right_btn");
    EXPECT_EQ(world.ads().currentLabel(), "f3");
}

TEST(Arrows, ATapClearsTheSelectionAndSounds) {
    WorldGame world;
    world.enter("f2");
    world.game().inventory.pickUp(1);
    world.stage().advanceBy(600);
    world.tap("pannals/content/md1");
    ASSERT_TRUE(world.game().inventory.isSelected(1));
    world.headless.sound().clear();
    world.tap("Right_btn");
    EXPECT_FALSE(world.game().inventory.isSelected(1));
    EXPECT_EQ(world.headless.sound().log(), std::vector<std::string>{"play:button"});
}

}  // namespace
