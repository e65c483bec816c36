// The sliding viewer: four stops, the picture that comes into view plays,
// every tap rewinds the pictures, and input is locked while the strip moves.

#include <gtest/gtest.h>

#include "world/sliding_viewer.h"
#include "world_fixture.h"

namespace {

using game::SlidingViewer;
using testing_world::WorldGame;

struct ViewerTest : ::testing::Test {
    WorldGame world;
    SlidingViewer* viewer = nullptr;

    void SetUp() override {
        world.enter("f3");
        auto clip = world.stage().instantiate("Symbol107_920", "viewer");
        viewer = static_cast<SlidingViewer*>(world.ads().addChild(clip));
        viewer->enter();
    }
    rt::Clip& strip() { return *viewer->child("ss"); }
    rt::Clip& picture(int k) { return *strip().child("s", k); }
    void click(const char* arrow) {
        viewer->child(arrow)->dispatch(rt::PointerEvent::Click, {});
    }
    // Which of s1..s3 plays (0: none).
    int playing() {
        for (int k = 1; k <= 3; ++k)
            if (picture(k).isPlaying()) return k;
        return 0;
    }
};

TEST_F(ViewerTest, StartsAtStopOneWithBothArrowsArmed) {
    EXPECT_EQ(viewer->count, 1);
    EXPECT_TRUE(viewer->child("r1")->buttonMode);
    EXPECT_TRUE(viewer->child("r2")->buttonMode);
}

// Taps in order, with the stop reached and the picture then playing.
TEST_F(ViewerTest, WalksTheStopsAndPlaysThePictureInView) {
    struct Step {
        const char* arrow;
        int stop;
        int plays;
    };
    const Step steps[] = {{"r2", 1, 0}, {"r1", 2, 1}, {"r1", 3, 2}, {"r1", 4, 3},
                          {"r1", 4, 3}, {"r2", 3, 2}, {"r2", 2, 1}, {"r2", 1, 0}, {"r2", 1, 0}};
    for (const Step& step : steps) {
        click(step.arrow);
        EXPECT_EQ(viewer->count, step.stop);
        EXPECT_TRUE(world.ads().mouseChildren == false) << "locked while sliding";
        EXPECT_EQ(playing(), 0) << "pictures rewound at the tap";
        world.stage().advanceBy(600);
        EXPECT_FLOAT_EQ(strip().x, SlidingViewer::kStopX[step.stop - 1]);
        EXPECT_EQ(playing(), step.plays);
        EXPECT_TRUE(world.ads().mouseChildren) << "unlocked at the end of the slide";
    }
}

// At the last stop a further tap replays its picture from frame 2.
TEST_F(ViewerTest, TheLastStopReplaysItsPicture) {
    for (int i = 0; i < 3; ++i) {
        click("r1");
        world.stage().advanceBy(600);
    }
    world.stage().advanceBy(600);
    const int before = picture(3).currentFrame();
    ASSERT_GT(before, 10);
    click("r1");
    EXPECT_EQ(viewer->count, 4);
    EXPECT_EQ(picture(3).currentFrame(), 1);
    world.stage().advanceBy(600);
    EXPECT_TRUE(picture(3).isPlaying());
    EXPECT_LT(picture(3).currentFrame(), before);
}

}  // namespace
