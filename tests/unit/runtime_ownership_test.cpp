// Whatever a discarded clip owns or is targeted by never acts again, and a
// clip discarded while its own code runs lives until that code returns.

#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace testing_rt;

namespace {

// Root "R": frame 1 holds "room" (with child "spot"), frame 2 holds nothing.
struct RoomFixture : StageFixture {
    RoomFixture() {
        symbol("Spot", 1);
        symbol("Room", 1).placements = {place("spot", "Spot", 1, 1, 1)};
        symbol("R", 2).placements = {place("room", "Room", 1, 1, 1)};
        onFrame("R", 1, [](Logged& r) { r.stop(); });
        onFrame("R", 2, [](Logged& r) { r.stop(); });
        start("R");
    }
    rt::Clip& room() { return *root().child("room"); }
    rt::Clip& spot() { return *room().child("spot"); }
    void leaveRoom() { root().gotoAndStop(2); }
};

TEST(Ownership, TimersTweensAndStageHandlersOfADiscardedClipNeverFire) {
    RoomFixture f;
    int fired = 0;
    rt::Clip& spot = f.spot();
    spot.after(100, [&] { ++fired; });
    spot.every(50, [&] { ++fired; });
    f.stage->tween(spot, {1.0, {{rt::Prop::X, 500}}, rt::Ease::QuadOut, [&] { ++fired; }});
    f.stage->onTick(spot, "tick", [&] { ++fired; });
    f.stage->onTurnEnd(spot, "turn", [&] { ++fired; });
    f.stage->onRelease(f.room(), "release", [&](const rt::PointerInfo&) { ++fired; });
    f.leaveRoom();
    f.stage->advanceBy(2000);
    f.stage->pointerDown(5, 5);
    f.stage->pointerUp(5, 5);
    EXPECT_EQ(fired, 0);
}

TEST(Ownership, ClipDiscardedByItsOwnHandlerStaysUsableUntilTheHandlerReturns) {
    RoomFixture f;
    std::string seen;
    f.spot().on(rt::PointerEvent::Click, "door", [&](const rt::PointerInfo& e) {
        f.leaveRoom();  // a door jumps the root to another room
        seen = e.currentTarget->name() + (e.currentTarget->discarded() ? " discarded" : " alive");
    });
    f.stage->pointerDown(5, 5);
    f.stage->pointerUp(5, 5);
    EXPECT_EQ(seen, "spot discarded");
    EXPECT_EQ(f.root().child("room"), nullptr);
}

TEST(Ownership, TimerAddedDuringARunWaitsRemovedOneNeverFires) {
    RoomFixture f;
    std::vector<std::string> order;
    rt::TimerId second;
    f.root().after(10, [&] {
        order.push_back("first");
        f.root().cancel(second);
        f.root().after(0, [&] { order.push_back("added"); });
    });
    second = f.root().after(10, [&] { order.push_back("second"); });
    f.root().after(10, [&] { order.push_back("third"); });
    f.stage->advanceBy(10);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "added"}));
}

TEST(Ownership, IntervalMayCancelItselfAndTiesRunInSchedulingOrder) {
    RoomFixture f;
    std::vector<int> order;
    rt::TimerId id;
    int runs = 0;
    id = f.root().every(100, [&] {
        order.push_back(1);
        if (++runs == 2) f.root().cancel(id);
    });
    f.root().after(200, [&] { order.push_back(2); });
    f.stage->advanceBy(1000);
    // At 200 both are due: the delay was scheduled at 0, the interval's
    // second run only when its first ran, at 100.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}


TEST(Ownership, TweenCompletionSkippedWhenAnEarlierCompletionOfTheSameTickDiscardsItsClip) {
    RoomFixture f;
    int fired = 0;
    // Both tweens end on the same tick; the first one's completion leaves the room.
    f.stage->tween(f.root(), {0.1, {{rt::Prop::Alpha, 0.5f}}, rt::Ease::Linear, [&] { f.leaveRoom(); }});
    f.stage->tween(f.spot(), {0.1, {{rt::Prop::X, 50}}, rt::Ease::Linear, [&] { ++fired; }});
    f.stage->advanceBy(500);
    EXPECT_EQ(f.root().child("room"), nullptr);
    EXPECT_EQ(fired, 0);
}

TEST(Ownership, TimerScheduledThroughTheStageForAClipDiesWithIt) {
    RoomFixture f;
    int fired = 0;
    f.stage->schedule(&f.spot(), 100, 0, [&] { ++fired; });
    f.stage->schedule(&f.spot(), 50, 50, [&] { ++fired; });
    f.leaveRoom();
    f.stage->advanceBy(1000);
    EXPECT_EQ(fired, 0);
}


TEST(Ownership, ClipDiscardedDuringAnOutsideEventLivesUntilTheEventReturns) {
    RoomFixture f;
    std::weak_ptr<rt::Clip> room = f.room().weak_from_this();
    bool usableInside = false;
    f.stage->deliver([&] {
        f.leaveRoom();
        usableInside = !room.expired() && room.lock()->discarded();
    });
    EXPECT_TRUE(usableInside);
    EXPECT_TRUE(room.expired());
}

}  // namespace
