// The passage of the doors: one tap leads to the other room with no
// close-up recorded open, and the doorway, discarded by the jump, answers
// nothing more.

#include <memory>

#include <gtest/gtest.h>

#include "world/passage.h"
#include "runtime_fixture.h"
#include "state_fixture.h"

namespace {

using testing_rt::box;
using testing_rt::place;
using testing_state::BareGame;

constexpr int kHallFrame = 5;  // "f1"

// Arms the doorway each time its first frame is entered, so a door created anew after coming back
// works without further setup.
class DoorwayClip : public rt::Clip {
public:
    explicit DoorwayClip(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] { game::armPassage(*child("way"), "f4"); });
    }
};

class PassageTest : public ::testing::Test {
protected:
    PassageTest()
        : game([](rt::ArtLibrary& art, rt::Symbol& root, rt::ClassRegistry& classes) {
              rt::Symbol way;
              way.name = "Way";
              way.shapes.push_back(box(0, 0, 50, 50));
              art.add(std::move(way));
              rt::Symbol door;
              door.name = "Doorway";
              // Lies at 100,100 and is 50 wide and high, so the tap at 120,120 falls inside it.
              door.placements.push_back(place("way", "Way", 1, 1, 1, 100, 100));
              art.add(std::move(door));
              classes.bind<DoorwayClip>("Doorway");
              // The door stands on this root frame alone. Jumping to another room therefore
              // discards it, which the first test checks.
              root.placements.push_back(place("door", "Doorway", kHallFrame, kHallFrame, 1));
          }) {
        game.ads().screen.root().gotoAndStop("f1");
    }
    void tapDoorway() {
        game.stage().pointerDown(120, 120);
        game.stage().pointerUp(120, 120);
    }

    BareGame game;
};

TEST_F(PassageTest, LeadsToTheRoomWithNoCloseUpOpen) {
    // Pretends that a close-up is recorded open, so that the passage has something to clear.
    game.ads().vars.TopCount = 1;
    rt::Clip* way = game.ads().screen.child("door")->child("way");
    EXPECT_TRUE(way->buttonMode);

    tapDoorway();
    EXPECT_EQ(game.ads().screen.root().currentLabel(), "f4");
    EXPECT_EQ(game.ads().vars.TopCount, 0);
    EXPECT_EQ(game.ads().screen.child("door"), nullptr);
}

// Coming back creates a new door that has to arm itself again. The count is set to 1 once more
// because the first passage already cleared it, and the second must be seen to do the same.
TEST_F(PassageTest, ASecondTapAfterComingBackGoesThroughAgain) {
    tapDoorway();
    game.ads().screen.root().gotoAndStop("f1");
    game.ads().vars.TopCount = 1;
    tapDoorway();
    EXPECT_EQ(game.ads().screen.root().currentLabel(), "f4");
    EXPECT_EQ(game.ads().vars.TopCount, 0);
}

}  // namespace
