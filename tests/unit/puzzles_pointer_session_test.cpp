// A drag owned by a clip: its stage handlers last from the press to the
// release anywhere, end early when the owner says so, and never act once the
// owner is discarded.

#include <memory>

#include <gtest/gtest.h>

#include "puzzles/common/pointer_session.h"
#include "runtime_fixture.h"

using namespace testing_rt;

namespace {

// Root "R": frame 1 holds a 10×10 "board" at the top left, frame 2 nothing.
struct DragFixture : StageFixture {
    DragFixture() {
        symbol("Board", 1);
        symbol("R", 2).placements = {place("board", "Board", 1, 1, 1)};
        onFrame("R", 1, [](Logged& r) { r.stop(); });
        onFrame("R", 2, [](Logged& r) { r.stop(); });
        start("R");
        session = std::make_unique<game::PointerSession>(board(), "drag");
    }
    rt::Clip& board() { return *root().child("board"); }
    void beginCounting() {
        session->begin({[this](const rt::PointerInfo& info) {
                            ++releases;
                            releasedOn = info.target;
                        },
                        [this] { ++ticks; }});
    }
    void releaseAt(float x, float y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }

    std::unique_ptr<game::PointerSession> session;
    int releases = 0;
    int ticks = 0;
    rt::Clip* releasedOn = nullptr;
};

TEST(PointerSession, TicksWhileOpenAndEndsAtTheFirstReleaseAnywhere) {
    DragFixture f;
    f.stage->runTicks(2);
    EXPECT_EQ(f.ticks, 0);

    f.beginCounting();
    EXPECT_TRUE(f.session->open());
    f.stage->runTicks(3);
    EXPECT_EQ(f.ticks, 3);

    f.releaseAt(500, 500);  // far off the board
    EXPECT_EQ(f.releases, 1);
    EXPECT_EQ(f.releasedOn, nullptr);
    EXPECT_FALSE(f.session->open());

    f.releaseAt(5, 5);
    f.stage->runTicks(3);
    EXPECT_EQ(f.releases, 1);
    EXPECT_EQ(f.ticks, 3);
}

TEST(PointerSession, ASecondBeginKeepsTheFirstHandlers) {
    DragFixture f;
    f.beginCounting();
    int other = 0;
    f.session->begin({[&](const rt::PointerInfo&) { ++other; }, [&] { ++other; }});
    f.stage->runTicks(1);
    f.releaseAt(5, 5);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(f.ticks, 1);
    EXPECT_EQ(f.releases, 1);
    EXPECT_EQ(f.releasedOn, &f.board());
}

TEST(PointerSession, EndedEarlyNothingOfItRuns) {
    DragFixture f;
    f.beginCounting();
    f.session->end();
    f.session->end();
    f.stage->runTicks(2);
    f.releaseAt(5, 5);
    EXPECT_EQ(f.ticks, 0);
    EXPECT_EQ(f.releases, 0);
}

TEST(PointerSession, TheReleaseHandlerMayBeginTheNextSession) {
    DragFixture f;
    f.session->begin({[&](const rt::PointerInfo&) { f.beginCounting(); }});
    f.releaseAt(5, 5);
    EXPECT_TRUE(f.session->open());
    f.stage->runTicks(1);
    f.releaseAt(5, 5);
    EXPECT_EQ(f.ticks, 1);
    EXPECT_EQ(f.releases, 1);
}

TEST(PointerSession, ADiscardedOwnerHearsNothingMore) {
    DragFixture f;
    f.beginCounting();
    f.root().gotoAndStop(2);  // the board's screen is left mid-drag
    f.stage->runTicks(3);
    f.releaseAt(5, 5);
    EXPECT_EQ(f.ticks, 0);
    EXPECT_EQ(f.releases, 0);
}

TEST(PointerSession, TheReleaseHandlerMayDiscardItsOwner) {
    DragFixture f;
    bool discarded = false;
    rt::Clip* board = &f.board();
    f.session->begin({[&](const rt::PointerInfo&) {
        f.root().gotoAndStop(2);
        discarded = board->discarded();  // still alive until the release is over
    }});
    f.releaseAt(5, 5);
    EXPECT_TRUE(discarded);
    EXPECT_EQ(f.root().child("board"), nullptr);
}

}  // namespace
