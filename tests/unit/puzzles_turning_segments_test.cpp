// Turning segments: a tap turns one segment under the input lock, the check
// runs once the delay is over, taps inside the delay are dropped, and a
// clip discarded during the delay leaves input unlocked and is not judged.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "puzzles/common/turning_segments.h"
#include "runtime_fixture.h"
#include "state_fixture.h"

namespace {

using testing_rt::box;
using testing_rt::place;
using testing_state::BareGame;

// The tests step around this value: 650 ms is still inside the delay, 710 ms is past it.
constexpr double kDelayMs = 700;
// The last frame of the Segment symbol, which does not loop, so a turned segment rests here and
// can be told from an untouched one on frame 1.
constexpr int kTurnedFrame = 9;

// Three segments side by side, 100 px apart; every check is counted.
class Segmented : public rt::Clip {
public:
    explicit Segmented(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] {
            stop();
            segments.arm();
        });
    }
    int checks = 0;
    // Declared after the counter its callback adds to, and held by the clip, so it goes when the
    // clip does.
    game::TurningSegments segments{*this, 3, kDelayMs, [this] { ++checks; }};
};

class TurningSegmentsTest : public ::testing::Test {
protected:
    TurningSegmentsTest()
        : game([](rt::ArtLibrary& art, rt::Symbol& root, rt::ClassRegistry& classes) {
              rt::Symbol segment;
              segment.name = "Segment";
              segment.frameCount = kTurnedFrame;
              segment.loop = false;
              segment.shapes.push_back(box(0, 0, 50, 50));
              art.add(std::move(segment));
              rt::Symbol statue;
              statue.name = "Segmented";
              // Names d1 to d3 at x 100, 200 and 300; with boxes 50 wide, a 50 px gap keeps each
              // tap on one segment.
              for (int k = 1; k <= 3; ++k)
                  statue.placements.push_back(place("d" + std::to_string(k), "Segment", 1, 1, k, 100.0f * k, 100));
              art.add(std::move(statue));
              classes.bind<Segmented>("Segmented");
              root.placements.push_back(place("statue", "Segmented", 1, 1, 1));
          }) {}
    Segmented& statue() { return *game.ads().screen.root().childAs<Segmented>("statue"); }
    // Taps 20 px inside the box both ways: for k = 2 the point is (220, 120), in a box from (200,
    // 100) to (250, 150).
    void tapSegment(int k) {
        const float x = 100.0f * k + 20;
        game.stage().pointerDown(x, 120);
        game.stage().pointerUp(x, 120);
    }
    int frameOf(int k) { return statue().child("d", k)->currentFrame(); }
    // The input lock shows as the root clip no longer taking the mouse.
    bool locked() { return !game.ads().screen.root().mouseEnabled; }

    BareGame game;
};

TEST_F(TurningSegmentsTest, ATapTurnsOneSegmentAndIsJudgedAfterTheDelay) {
    EXPECT_TRUE(statue().child("d2")->buttonMode);
    tapSegment(2);
    EXPECT_TRUE(locked());
    game.stage().advanceBy(kDelayMs - 50);
    EXPECT_EQ(statue().checks, 0);
    EXPECT_TRUE(locked());
    game.stage().advanceBy(60);
    EXPECT_FALSE(locked());
    EXPECT_EQ(statue().checks, 1);
    EXPECT_EQ(frameOf(2), kTurnedFrame);
    EXPECT_EQ(frameOf(1), 1);
    EXPECT_TRUE(statue().segments.showFrames({1, kTurnedFrame, 1}));
    EXPECT_FALSE(statue().segments.showFrames({kTurnedFrame, kTurnedFrame, 1}));
}

TEST_F(TurningSegmentsTest, ATapInsideTheDelayIsDropped) {
    tapSegment(1);
    game.stage().advanceBy(300);
    tapSegment(3);
    // 800 ms after the first tap its 700 ms are over. Had the tap at 300 ms restarted the delay,
    // it would run to 1000 ms and no check would be counted yet.
    game.stage().advanceBy(500);
    EXPECT_EQ(statue().checks, 1);
    EXPECT_EQ(frameOf(3), 1);
}

TEST_F(TurningSegmentsTest, DisarmedSegmentsNoLongerTurn) {
    statue().segments.disarm();
    EXPECT_FALSE(statue().child("d1")->buttonMode);
    tapSegment(1);
    EXPECT_FALSE(locked());
    EXPECT_EQ(frameOf(1), 1);
}

TEST_F(TurningSegmentsTest, AClipDiscardedDuringTheDelayLeavesInputUnlocked) {
    tapSegment(1);
    // From here on statue() must not be called, as it dereferences the child it looks up; only the
    // lock is read.
    game.ads().screen.root().gotoAndStop(2);  // the statue's frame is left
    game.stage().advanceBy(kDelayMs + 10);
    EXPECT_FALSE(locked());
}

}  // namespace
