// The jump rules the game's clips rely on: what runs, in which order, and
// which children survive a frame change.

#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace testing_rt;
using Log = std::vector<std::string>;

namespace {

// Root "R" of 3 frames: "a" on 1-3, "c" on frame 1 only, "b" on 2-3.
// Kids are 2-frame classes; every frame action logs "name:frame".
struct JumpFixture : StageFixture {
    // The steps are copied into a clip when it is made, so a test that wants other ones must call
    // onFrame before start. Each clip stops on its first frame, which keeps it there until a test
    // moves it. Frame 2 of "Kid" has no step and only logs.
    JumpFixture() {
        symbol("Kid", 2);
        auto& r = symbol("R", 3);
        r.placements = {place("a", "Kid", 1, 3, 1), place("b", "Kid", 2, 3, 2), place("c", "Kid", 1, 1, 3)};
        r.labels = {{"end", 3}};
        onFrame("Kid", 1, [](Logged& k) { k.stop(); });
        onFrame("R", 1, [](Logged& r) { r.stop(); });
        onFrame("R", 2, [](Logged& r) { r.stop(); });
        onFrame("R", 3, [](Logged& r) { r.stop(); });
    }
};

// "b" is missing from the log because its placement begins on frame 2.
TEST(Jumps, FirstFrameRunsParentBeforeChildrenInDepthOrder) {
    JumpFixture f;
    f.start("R");
    // The parentheses around Log{...} are needed: the preprocessor does not group braces, so the
    // commas inside would split the macro's arguments.
    EXPECT_EQ(f.log, (Log{"root:1", "a:1", "c:1"}));
}

struct JumpCase {
    const char* what;
    std::function<void(rt::Clip& root)> act;
    Log expected;
};

class JumpTable : public ::testing::TestWithParam<JumpCase> {};

// The log is cleared after start, so the expected list holds only what the jump itself causes.
TEST_P(JumpTable, RunsExactlyTheseActions) {
    JumpFixture f;
    f.start("R");
    f.log.clear();
    GetParam().act(f.root());
    EXPECT_EQ(f.log, GetParam().expected) << GetParam().what;
}

// "b" covers frames 2 to 3, so a jump from 1 straight to 3 creates it and logs "b:1", without
// running frame 2. Going by way of 2 creates it there, and the step to 3 keeps it and logs only
// "root:3". "a" covers all three frames and is absent from every list.
INSTANTIATE_TEST_SUITE_P(
    Rules, JumpTable,
    ::testing::Values(
        JumpCase{"stop on the frame already shown runs nothing", [](rt::Clip& r) { r.gotoAndStop(1); }, {}},
        JumpCase{"play on the frame already shown runs nothing at once", [](rt::Clip& r) { r.gotoAndPlay(1); }, {}},
        JumpCase{"a frame change runs own action, then the new child's first",
                 [](rt::Clip& r) { r.gotoAndStop(2); }, {"root:2", "b:1"}},
        JumpCase{"a label jump is a frame jump", [](rt::Clip& r) { r.gotoAndStop("end"); }, {"root:3", "b:1"}},
        JumpCase{"a kept child runs nothing again", [](rt::Clip& r) { r.gotoAndStop(2); r.gotoAndStop(3); },
                 {"root:2", "b:1", "root:3"}}));

TEST(Jumps, KeptChildIsTheSameInstanceWithTheStateCodeGaveIt) {
    JumpFixture f;
    f.start("R");
    rt::Clip* a = f.root().child("a");
    // The placement puts "a" at x 0, so 77 afterwards shows that the frame change did not apply
    // the placement again.
    a->x = 77;
    a->gotoAndStop(2);
    // A weak pointer does not keep "c" alive, so expired() tells whether anything else still owns
    // it.
    std::weak_ptr<rt::Clip> c = f.root().child("c")->weak_from_this();
    f.root().gotoAndStop(2);
    EXPECT_EQ(f.root().child("a"), a);
    EXPECT_EQ(a->x, 77);
    EXPECT_EQ(a->currentFrame(), 2);
    EXPECT_TRUE(c.expired()) << "discarded outside any event: freed at once";
    EXPECT_EQ(f.root().child("c"), nullptr);
    ASSERT_NE(f.root().child("b"), nullptr);
    EXPECT_EQ(f.root().child("b")->currentFrame(), 1);
}

// This onFrame call replaces the fixture's stop step for frame 2. Logged writes "root:2" before
// running the step, then the nested jump runs through "root:3" and "b:1" before control returns to
// log "after-jump". The outer change does not run "b:1" a second time.
TEST(Jumps, JumpInsideAnActionHappensAtOnceWithItsOwnAction) {
    JumpFixture f;
    f.onFrame("R", 2, [&](Logged& r) {
        r.gotoAndStop(3);
        f.log.push_back("after-jump");
    });
    f.start("R");
    f.log.clear();
    f.root().gotoAndStop(2);
    EXPECT_EQ(f.log, (Log{"root:2", "root:3", "b:1", "after-jump"}));
}

TEST(Jumps, ChildMovedOnBeforeItsTurnSkipsItsFirstAction) {
    JumpFixture f;
    // "b" already exists when the parent's action runs, though its own first action is still to
    // come. Moving it here logs "b:2" in place of "b:1".
    f.onFrame("R", 2, [](Logged& r) { r.child("b")->gotoAndStop(2); });
    f.start("R");
    f.log.clear();
    f.root().gotoAndStop(2);
    EXPECT_EQ(f.log, (Log{"root:2", "b:2"}));
}

TEST(Jumps, ChildWhoseFirstActionDiscardsASiblingBeforeItsTurn) {
    JumpFixture f;
    // The step replaces the shared one for "Kid", so it has to call stop() itself. It runs for
    // every Kid, and the name check limits the jump to "a". It fires while start is still running,
    // which works because the fixture stores the stage before calling its start.
    f.onFrame("Kid", 1, [&](Logged& k) {
        k.stop();
        if (k.name() == "a") f.root().gotoAndStop(2);  // "c", still waiting for its turn, leaves
    });
    f.start("R");
    EXPECT_EQ(f.log, (Log{"root:1", "a:1", "root:2", "b:1"}));
    EXPECT_EQ(f.root().child("c"), nullptr);
}

TEST(Jumps, ClipAddedByCodeIsNotEnteredByALaterFrameChangeOfItsParent) {
    JumpFixture f;
    f.start("R");
    f.root().addChild(f.stage->instantiate("Kid", "extra"));
    // Cleared after the clip is added, so anything logged by adding it does not count.
    f.log.clear();
    f.root().gotoAndStop(2);
    EXPECT_EQ(f.log, (Log{"root:2", "b:1"})) << "only the children this change created run their first action";
}

// Moving "c" under "a" takes it out of reach of both timelines: neither the jump of its new parent
// nor that of the root, whose frame 2 has no "c", removes it or resets its x.
TEST(Jumps, TimelineChildMovedByCodeIsNoLongerRemovedByATimeline) {
    JumpFixture f;
    f.start("R");
    rt::Clip* a = f.root().child("a");
    rt::Clip* c = a->addChild(f.root().child("c")->shared_from_this());
    c->x = 12;
    a->gotoAndStop(2);  // "c" was placed by the root on its frame 1 only
    f.root().gotoAndStop(2);
    EXPECT_EQ(a->child("c"), c);
    EXPECT_FALSE(c->discarded());
    EXPECT_EQ(c->x, 12);
}

// Both "holder" and the "view" inside it are created by the one jump to frame 2, and their first
// actions run from the outside in.
TEST(Jumps, NestedRoomViewRunsRootThenHolderThenView) {
    StageFixture f;
    f.symbol("View", 1);
    f.symbol("Holder", 1).placements = {place("view", "View", 1, 1, 1)};
    auto& r = f.symbol("R", 2);
    r.placements = {place("holder", "Holder", 2, 2, 1)};
    f.onFrame("R", 1, [](Logged& c) { c.stop(); });
    f.start("R");
    f.log.clear();
    f.root().gotoAndStop(2);
    EXPECT_EQ(f.log, (Log{"root:2", "holder:1", "view:1"}));
}

// Passing false to symbol() binds no class, so "Anim" waits on frame 1 while the root, which has
// one, plays. Over four ticks "once" goes 1 2 3 and then stays.
TEST(Playing, ClassClipPlaysArtOnlyClipWaitsUnlessAutoplay) {
    StageFixture f;
    f.symbol("Anim", 3, false);
    f.symbol("Auto", 3, false).autoplay = true;
    auto& once = f.symbol("Once", 3, false);
    once.autoplay = true;
    once.loop = false;
    f.symbol("R", 1).placements = {place("anim", "Anim", 1, 1, 1), place("auto", "Auto", 1, 1, 2),
                                    place("once", "Once", 1, 1, 3)};
    f.start("R");
    EXPECT_TRUE(f.root().isPlaying());
    f.stage->runTicks(4);
    EXPECT_EQ(f.root().child("anim")->currentFrame(), 1);
    EXPECT_EQ(f.root().child("auto")->currentFrame(), 2) << "1 2 3 1 2: past the last frame it loops";
    EXPECT_EQ(f.root().child("once")->currentFrame(), 3) << "a symbol that stops at its end stays there";
    EXPECT_FALSE(f.root().child("once")->isPlaying());
}

// Three ticks reach frame 4, where the step stops the clip, so the last two ticks add nothing to
// the log.
TEST(Playing, PlayingOnRunsEachFrameActionAsItArrives) {
    StageFixture f;
    f.symbol("R", 4);
    f.onFrame("R", 4, [](Logged& r) { r.stop(); });
    f.start("R");
    f.stage->runTicks(5);
    EXPECT_EQ(f.log, (Log{"root:1", "root:2", "root:3", "root:4"}));
}

// "Kid" has no stop step here, so it plays on by itself. Had it advanced in the tick that made it,
// it would already show frame 2 at the first check.
TEST(Playing, ClipCreatedDuringATickAdvancesFromTheNext) {
    StageFixture f;
    f.symbol("Kid", 3);
    auto& r = f.symbol("R", 2);
    r.placements = {place("kid", "Kid", 2, 2, 1)};
    f.onFrame("R", 2, [](Logged& c) { c.stop(); });
    f.start("R");
    f.stage->runTicks(1);  // root plays onto frame 2; kid is made during this tick
    EXPECT_EQ(f.root().child("kid")->currentFrame(), 1);
    f.stage->runTicks(1);
    EXPECT_EQ(f.root().child("kid")->currentFrame(), 2);
}

TEST(Playing, GameCodeCannotMoveTheClockOn) {
    StageFixture f;
    f.symbol("R", 1);
    f.start("R");
    int inner = 0;
    // The timer fires inside advanceBy(50), and the nested call throws out through it, so the
    // increment is never reached. The second advanceBy(50) would throw again if the timer were
    // still pending.
    f.root().after(10, [&] {
        f.stage->advanceBy(100);
        ++inner;
    });
    EXPECT_THROW(f.stage->advanceBy(50), std::logic_error);
    EXPECT_EQ(inner, 0);
    EXPECT_NO_THROW(f.stage->advanceBy(50)) << "the stage runs on after the refused call";
}

// Tick 29 falls at about 966.7 and tick 30 at exactly 1000, so 999 gives 29. Ticks spaced a
// rounded 33 apart would already reach 30 at 990.
TEST(Playing, TickKFallsAtKThirtiethsOfASecond) {
    StageFixture f;
    f.symbol("R", 1);
    f.start("R");
    f.stage->advanceTo(999);
    EXPECT_EQ(f.stage->ticks(), 29u);
    f.stage->advanceTo(1000);
    EXPECT_EQ(f.stage->ticks(), 30u);
}


// A clip with two actions on frame 2; the first discards the clip when asked.
class TwoActions : public rt::Clip {
public:
    // The log is held by reference and must outlive the clip. The flag is captured by value
    // because the parameter is gone by the time the actions run.
    TwoActions(const rt::ClipInit& init, Log& log, bool firstDiscards) : Clip(init) {
        frameAction(1, [this] { stop(); });
        frameAction(2, [this, &log, firstDiscards] {
            log.push_back("first");
            if (firstDiscards) parent()->removeChild(this);
        });
        frameAction(2, [&log] { log.push_back("second"); });
    }
};

// Both actions sit on the same frame, so a clip discarded by the first must not run the second.
TEST(FrameActions, SeveralOnAFrameRunInOrderUntilOneDiscardsTheClip) {
    for (bool firstDiscards : {false, true}) {
        StageFixture f;
        Log log;
        // No class is bound here, which leaves the name free for TwoActions on the next line.
        f.symbol("Two", 2, false);
        // std::ref passes on the test's own vector, the one the check below reads.
        f.classes.bind<TwoActions>("Two", std::ref(log), firstDiscards);
        f.symbol("R", 1).placements = {at("two", "Two", 0, 0, 1)};
        f.start("R");
        f.root().requireChild("two").gotoAndStop(2);
        EXPECT_EQ(log, firstDiscards ? Log{"first"} : (Log{"first", "second"}));
    }
}

}  // namespace
