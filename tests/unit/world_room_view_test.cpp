// Room views on the game's art: every close-up of every room can be
// restored from TopCount, and the world's clip classes fit their art.

#include <gtest/gtest.h>

#include "runtime/class_registry.h"
#include "shell/class_binding.h"
#include "world/room_view.h"
#include "world_fixture.h"

namespace {

using testing_world::WorldGame;

struct Room {
    const char* label;
    int hotspots;
};
constexpr Room kRooms[] = {{"main", 9}, {"f1", 10}, {"f2", 6}, {"f3", 10}, {"f4", 9}, {"f5", 8}};

int closeUpFrame(const std::string& room, int k) { return room == "f5" && k == 8 ? 5 : 2; }

// A saved open close-up comes back on arrival: shown at its close-up frame
// above its siblings, arrows hidden, the back button shown (in "f1" in the
// look of that close-up).
TEST(RoomViews, EveryCloseUpIsRestoredFromTopCount) {
    for (const Room& room : kRooms) {
        for (int k = 1; k <= room.hotspots; ++k) {
            WorldGame world;
            world.game().vars.TopCount = k;
            world.enter(room.label);
            SCOPED_TRACE(std::string(room.label) + " m" + std::to_string(k));
            rt::Clip& view = world.clip("holder/dor");
            rt::Clip& spot = world.clip("holder/dor/m" + std::to_string(k));
            EXPECT_EQ(spot.currentFrame(), closeUpFrame(room.label, k));
            EXPECT_EQ(view.childIndex(&spot), static_cast<int>(view.children().size()) - 1);
            EXPECT_FALSE(world.clip("Left_btn").visible);
            EXPECT_FALSE(world.clip("Right_btn").visible);
            rt::Clip& back = world.clip("holder/Down_btn");
            EXPECT_TRUE(back.visible);
            const bool secondLook = std::string(room.label) == "f1" && (k == 1 || k == 8 || k == 10);
            EXPECT_EQ(back.currentFrame(), secondLook ? 2 : 1);
            EXPECT_TRUE(world.game().vars.HitClip);
        }
    }
}

// Closing puts every hotspot back in its authored place in the z-order.
TEST(RoomViews, ClosingRestoresTheAuthoredOrder) {
    WorldGame world;
    world.enter("f3");
    rt::Clip& view = world.clip("holder/dor");
    std::vector<const rt::Clip*> authored;
    for (const auto& c : view.children()) authored.push_back(c.get());
    world.tap("holder/dor/m2");
    world.stage().advanceBy(20);
    ASSERT_EQ(world.game().vars.TopCount, 2);
    world.tap("holder/Down_btn");
    std::vector<const rt::Clip*> after;
    for (const auto& c : view.children()) after.push_back(c.get());
    EXPECT_EQ(after, authored);
    EXPECT_EQ(world.game().vars.TopCount, 0);
}

// The 10 ms between the tap and the close-up: the tapped hotspot is
// disarmed and raised at once; the others stay armed.
TEST(RoomViews, ATapOpensAfterTenMilliseconds) {
    WorldGame world;
    world.enter("main");
    world.tap("holder/dor/m2");
    rt::Clip& view = world.clip("holder/dor");
    rt::Clip& spot = world.clip("holder/dor/m2");
    EXPECT_EQ(spot.currentFrame(), 1);
    EXPECT_FALSE(spot.buttonMode);
    EXPECT_TRUE(dynamic_cast<game::RoomView&>(view).selected(2));
    EXPECT_EQ(view.childIndex(&spot), static_cast<int>(view.children().size()) - 1);
    EXPECT_TRUE(world.clip("holder/dor/m1").buttonMode);
    EXPECT_TRUE(world.clip("Right_btn").visible);
    world.stage().advanceBy(10);
    EXPECT_EQ(spot.currentFrame(), 2);
    EXPECT_EQ(world.game().vars.TopCount, 2);
    EXPECT_FALSE(world.clip("Right_btn").visible);
}

// Every clip class bound by the world and the puzzles can be made from its
// art: frame actions and labels find their frames.
TEST(WorldClasses, EachFitsItsArt) {
    rt::ClassRegistry classes;
    game::registerWorldClasses(classes);
    game::registerPuzzleClasses(classes);
    WorldGame world;
    for (const auto& [linkage, factory] : classes.all()) {
        if (!testing_world::gameArt().find(linkage)) continue;
        EXPECT_NO_THROW(world.stage().instantiate(linkage, "probe")) << linkage;
    }
}

}  // namespace
