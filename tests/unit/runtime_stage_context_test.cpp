// The context a host puts on the stage: its clips reach it by type, and it
// hears once at the end of every outermost call into the stage.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime_fixture.h"

using namespace testing_rt;

namespace {

struct CountingContext : rt::StageContext {
    void turnEnded() override {
        ++turns;
        if (onTurnEnd) onTurnEnd();
    }
    int turns = 0;
    std::function<void()> onTurnEnd;
};
struct OtherContext : rt::StageContext {};

struct ContextStage : StageFixture {
    ContextStage() {
        symbol("R", 1).placements.push_back(at("spot", "Spot", 0, 0, 1));
        symbol("Spot", 1);
        stage = std::make_unique<rt::Stage>(art, classes);
        stage->setContext(&context);
        stage->start("R");
    }
    CountingContext context;
};

TEST(StageContext, ClipsReachTheContextByItsTypeAndNoOther) {
    ContextStage f;
    rt::Clip& spot = f.root().requireChild("spot");
    EXPECT_EQ(&spot.stage().context<CountingContext>(), &f.context);
    EXPECT_THROW(spot.stage().context<OtherContext>(), std::logic_error);
    StageFixture bare;
    bare.symbol("R", 1);
    bare.start("R");
    EXPECT_THROW(bare.stage->context<CountingContext>(), std::logic_error);
}

// A tap is two calls (the move, then the press), each heard once however
// deep the game's own calls go; a timer's turn is heard too.
TEST(StageContext, EachOutermostCallEndsOneTurn) {
    ContextStage f;
    const int afterStart = f.context.turns;
    EXPECT_EQ(afterStart, 1);
    f.root().requireChild("spot").on(rt::PointerEvent::Press, "deep", [&f](const rt::PointerInfo&) {
        f.stage->deliver([] {});
    });
    f.stage->pointerDown(5, 5);
    EXPECT_EQ(f.context.turns, afterStart + 2);
    f.root().after(100, [] {});
    f.stage->advanceTo(100);
    EXPECT_GE(f.context.turns, afterStart + 3);
}

// A clip's turn-end handler runs once per outermost call, after what the
// call changed and before the context hears of it, until it is taken off.
TEST(StageContext, TurnEndHandlersSeeEachTurnsChangesBeforeTheContext) {
    ContextStage f;
    rt::Clip& spot = f.root().requireChild("spot");
    std::vector<std::string> heard;
    bool pressed = false;
    spot.on(rt::PointerEvent::Press, "press", [&](const rt::PointerInfo&) {
        pressed = true;
        f.stage->deliver([] {});
    });
    f.context.onTurnEnd = [&] { heard.push_back("context"); };
    f.stage->onTurnEnd(spot, "follow", [&] { heard.push_back(pressed ? "handler after press" : "handler"); });
    f.stage->pointerDown(5, 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"handler", "context", "handler after press", "context"}));
    heard.clear();
    f.stage->offTurnEnd(spot, "follow");
    f.stage->deliver([] {});
    EXPECT_EQ(heard, std::vector<std::string>{"context"});
}

// What the context does at a turn's end may discard clips: they live until
// it returns.
TEST(StageContext, ClipsDiscardedAtATurnsEndLiveUntilItReturns) {
    ContextStage f;
    std::weak_ptr<rt::Clip> spot = f.root().requireChild("spot").weak_from_this();
    f.context.onTurnEnd = [&] {
        if (auto alive = spot.lock(); alive && alive->parent()) {
            f.root().removeChild(alive.get());
            EXPECT_FALSE(spot.expired());
        }
    };
    f.stage->deliver([] {});
    EXPECT_TRUE(spot.expired());
}

}  // namespace
