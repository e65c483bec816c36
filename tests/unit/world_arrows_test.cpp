// The arrows between the rooms on a root that holds only the six room
// frames and the four arrows: where each leads, which show, one move a tap.

#include <gtest/gtest.h>

#include <string>

#include "small_screen.h"
#include "world/navigation.h"
#include "world/rooms.h"

namespace {

using testing_rt::at;

struct ArrowSpot {
    const char* name;
    float x, y;
};
// Corners of the four squares, set far apart so that a tap on one cannot land on another.
constexpr ArrowSpot kArrows[] = {{"Left_btn", 10, 300}, {"Right_btn", 900, 300}, {"Up_btn", 450, 10}, {"Down_btn", 450, 600}};

class ArrowsTest : public ::testing::Test {
protected:
    ArrowsTest() {
        navigation_.arrowTapped.connect([this] { ++taps_; });
        navigation_.armArrowsOnce();
    }

    // Static because it is handed to small_ while the fixture is still being constructed.
    static void build(rt::ArtLibrary& art, rt::Symbol& root) {
        art.add(testing_rt::square("Arrow", 1, 20));
        root.labels = {{"main", 4}, {"f1", 5}, {"f2", 6}, {"f3", 7}, {"f4", 8}, {"f5", 9}};
        for (const ArrowSpot& arrow : kArrows) root.placements.push_back(at(arrow.name, "Arrow", arrow.x, arrow.y, 1));
    }

    // The room frame shows and the navigation arrives, as the game's room
    // frames make it.
    void enter(const std::string& room) {
        // The frame must change first, since arrive() is given whatever frame the root then stands
        // on.
        small_.root().gotoAndStop(room);
        navigation_.arrive(small_.root().currentFrame());
    }
    // A name missing from kArrows taps nothing and reports no error.
    void tap(const char* arrow) {
        for (const ArrowSpot& spot : kArrows)
            if (std::string(spot.name) == arrow) {
                // Five units in from the corner falls inside the square of 20.
                small_.stage().pointerDown(spot.x + 5, spot.y + 5);
                small_.stage().pointerUp(spot.x + 5, spot.y + 5);
            }
    }
    std::string room() { return small_.root().currentLabel(); }
    bool shown(const char* arrow) { return small_.child(arrow).visible; }

    // Declared before navigation_, which is built from its screen and vars.
    testing_small::SmallScreen small_{build};
    game::Navigation navigation_{small_.screen(), small_.vars};
    int taps_ = 0;
};

// An arrow that leads nowhere is hidden: a tap on its place reaches nothing.
TEST_F(ArrowsTest, EachArrowLeadsWhereTheRoomGraphSays) {
    // Left into "f1" sets TopCount to 1 from "f2" and "f5" but leaves it 0 from "f4". The last two
    // rows tap hidden arrows, so the room stays and taps is 0.
    const struct {
        const char* from;
        const char* arrow;
        const char* to;
        double topCount;
        int taps;
    } moves[] = {
        {"main", "Right_btn", "f1", 0, 1}, {"f1", "Left_btn", "main", 0, 1}, {"f2", "Left_btn", "f1", 1, 1},
        {"f2", "Right_btn", "f3", 0, 1},   {"f3", "Left_btn", "f2", 0, 1},   {"f4", "Left_btn", "f1", 0, 1},
        {"f5", "Left_btn", "f1", 1, 1},    {"f1", "Right_btn", "f1", 0, 0},  {"main", "Up_btn", "main", 0, 0},
    };
    for (const auto& m : moves) {
        enter(m.from);
        // Cleared for each row, or the 1 left by "f2" to "f1" would fail the next row, which
        // expects 0.
        small_.vars.TopCount = 0;
        // The rows share one fixture and taps_ keeps growing, so each row checks the difference.
        const int before = taps_;
        tap(m.arrow);
        // A second move from the same tap would show here: Left from "f3" would run on through
        // "f2" to "f1".
        EXPECT_EQ(room(), m.to) << m.from << " " << m.arrow;
        EXPECT_EQ(small_.vars.TopCount, m.topCount) << m.from << " " << m.arrow;
        EXPECT_EQ(taps_, before + m.taps) << "one tap, one move: " << m.from << " " << m.arrow;
    }
}

TEST_F(ArrowsTest, OnArrivalOnlyTheArrowsThatLeadSomewhereShow) {
    // A null way in the table means that arrow must be hidden.
    for (const game::RoomWays& ways : game::kRoomWays) {
        enter(ways.room);
        EXPECT_EQ(shown("Left_btn"), ways.left != nullptr) << ways.room;
        EXPECT_EQ(shown("Right_btn"), ways.right != nullptr) << ways.room;
        EXPECT_FALSE(shown("Up_btn")) << ways.room;
        EXPECT_FALSE(shown("Down_btn")) << ways.room;
        EXPECT_EQ(small_.vars.pframe, ways.room);
    }
}

TEST_F(ArrowsTest, DisarmedArrowsNoLongerMove) {
    enter("main");
    navigation_.disarmArrows();
    // The point tap() uses for Right_btn, which leads from "main" to "f1" while armed.
    small_.stage().pointerDown(905, 305);
    EXPECT_EQ(room(), "main");
    EXPECT_EQ(taps_, 0);
}

}  // namespace
