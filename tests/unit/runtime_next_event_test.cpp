// When the stage next does something of its own accord, so that a host may
// sleep until then: the next display tick while anything moves with the
// ticks, else the next timer, else nothing.

#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace testing_rt;

namespace {

// `stopsOn`: a frame whose action stops the clip (0: the clip has no class).
struct StillStage : StageFixture {
    explicit StillStage(int stopsOn = 0) {
        symbol("Anim", 5, stopsOn > 0);
        if (stopsOn > 0) onFrame("Anim", stopsOn, [](Logged& c) { c.stop(); });
        symbol("R", 1).placements.push_back(at("anim", "Anim", 0, 0, 1));
        start("R");
    }
    rt::Clip& anim() { return root().requireChild("anim"); }
};

constexpr double kFirstTick = 1000.0 / 30;

TEST(NextEvent, AStillStageWaitsForInputAlone) {
    StillStage f;
    EXPECT_FALSE(f.stage->nextEventDue());
}

TEST(NextEvent, ATimerIsDueAtItsTimeNotAtTheNextTick) {
    StillStage f;
    f.root().after(500, [] {});
    ASSERT_TRUE(f.stage->nextEventDue());
    EXPECT_DOUBLE_EQ(*f.stage->nextEventDue(), 500);
}

TEST(NextEvent, WhatMovesWithTheTicksIsDueOnTheNextTick) {
    struct Case {
        const char* what;
        std::function<void(StillStage&)> start;
    };
    const Case cases[] = {
        {"a clip playing through its frames", [](StillStage& f) { f.anim().play(); }},
        {"a tween", [](StillStage& f) { f.stage->tween(f.anim(), {1.0, {{rt::Prop::X, 50}}}); }},
        {"a per-tick handler", [](StillStage& f) { f.stage->onTick(f.root(), "each", [] {}); }},
    };
    for (const Case& c : cases) {
        StillStage f;
        f.root().after(500, [] {});
        c.start(f);
        ASSERT_TRUE(f.stage->nextEventDue()) << c.what;
        EXPECT_DOUBLE_EQ(*f.stage->nextEventDue(), kFirstTick) << c.what;
    }
}

TEST(NextEvent, AClipThatStoppedPlayingNoLongerWakesTheHost) {
    StillStage f(5);
    f.anim().play();
    f.stage->advanceTo(1000);
    EXPECT_EQ(f.anim().currentFrame(), 5);
    EXPECT_FALSE(f.stage->nextEventDue());
}

}  // namespace
