/*
 * Holds the data that makes one RoomView class behave as eight different views. Each layout lists
 * its hotspots in order, so the first entry rules m1, the second m2, and an empty entry keeps its
 * number while never finishing. Small functions add what a single room needs on showing, on
 * closing or on a tap, and the closing table ties each layout to its art symbol.
 */
#include "world/room_view_members.h"

#include <vector>

#include "kit/patterns.h"
#include "shell/game_context.h"
#include "world/passage.h"

namespace game {
namespace {

using V = MyVar;

// "main": the two doorways s1 and s2 lead to "f1".
void armDoorways(RoomView& view) {
    for (const char* name : {"s1", "s2"}) {
        rt::Clip* room = &view;
        clickOnce(view, name, "doorFun", [room] { GameContext::of(*room).goTo("f1"); });
    }
}

// All flags of an entry must hold before its hotspot stops: with lion_taken1 set and paper_taken
// not, m1 still opens. The single flag horse_solved ends m3, m4 and m5 together.
const RoomLayout kMain{
    .hotspots = {{.done = {&V::lion_taken1, &V::paper_taken}},
                 {.done = {&V::handle_taken}},
                 {.done = {&V::horse_solved}},
                 {.done = {&V::horse_solved}},
                 {.done = {&V::horse_solved}},
                 {.done = {&V::green_taken1}},
                 {.done = {&V::key_taken3}},
                 {.done = {&V::key_taken1}},
                 {.done = {&V::redstone_taken}}},
    .onShow = armDoorways,
};

// "f1": once the nine-button door is open, its hotspot is the way to "f4".
bool throughRoundDoor(RoomView& view, int k) {
    // openHotspot tests for finished hotspots before it asks here, so entry 10 must keep an empty
    // `done` list or the way to "f4" would close.
    if (k != 10 || !GameContext::of(view).flags().round_used) return false;
    goThroughPassage(view, "f4");
    // True makes openHotspot return at once, without raising or selecting a hotspot in the room
    // just left.
    return true;
}

// The back button's look is read from TopCount, so entries with look 2 record first: opening m8
// sets TopCount to 8, then picks frame 2. The others switch controls while TopCount is still 0,
// which gives frame 1, their own look.
const RoomLayout kF1{
    .hotspots = {{.backLook = 2, .recordFirst = true},
                 {.done = {&V::SES_used, &V::knife_used}},
                 {.done = {&V::sheet_taken}},
                 {.done = {&V::SES_used}},
                 {.done = {&V::purplestone_taken, &V::redstone_taken1, &V::greenstone_taken, &V::bluestone_taken,
                           &V::yellowstone_taken}},
                 {.done = {&V::chain_taken}},
                 {.done = {&V::key_taken2}},
                 {.done = {&V::greenwheel_taken, &V::paper_taken1, &V::candle_taken, &V::box_taken},
                  .backLook = 2,
                  .recordFirst = true},
                 {.done = {&V::round_used}},
                 {.backLook = 2, .recordFirst = true}},
    .backLooks = true,
    .divert = throughRoundDoor,
};

// The four flags of m3 are those that kF2InM3 spreads over its first three hotspots, and m6
// matches kF2InM6 in the same way. A flag changed in one list needs the same change in the other,
// or the outer hotspot ends too early or too late.
const RoomLayout kF2{
    .hotspots = {{},
                 {.done = {&V::weight_taken, &V::yellowcube_taken}},
                 {.done = {&V::bulb_taken1, &V::lion_taken2, &V::greencube_taken, &V::bluewheel_taken}},
                 {.done = {&V::lion_taken3, &V::lion_taken5}},
                 {.done = {&V::rod_taken}},
                 {.done = {&V::purple_taken, &V::lion_taken4, &V::bulb_taken2}}},
};

const RoomLayout kF2InM3{
    .hotspots = {{.done = {&V::bulb_taken1}},
                 {.done = {&V::lion_taken2}},
                 {.done = {&V::greencube_taken, &V::bluewheel_taken}},
                 // solved, the horse tiles show their stone in the view itself:
                 // a tap on it takes the stone and opens nothing
                 {.done = {&V::horse_solved}}},
    .nested = true,
};

const RoomLayout kF2InM6{
    .hotspots = {{.done = {&V::purple_taken}}, {.done = {&V::lion_taken4, &V::bulb_taken2}}},
    .nested = true,
};

// The empty third entry keeps m3 answering for good and holds the later numbers in place; removing
// it would shift each rule after it by one.
const RoomLayout kF3{
    .hotspots = {{.done = {&V::rosecube_taken}},
                 {.done = {&V::green_taken, &V::violet_taken}},
                 {},
                 {.done = {&V::maze_used}},
                 {.done = {&V::sun_taken}},
                 {.done = {&V::wheel_taken}},
                 {.done = {&V::cotton_taken}},
                 {.done = {&V::book_taken}},
                 {.done = {&V::flowers_used}},
                 {.done = {&V::goldstone_taken, &V::unique_used}}},
};

// "f4": the cubes placed on the colour spots come back to their places in
// the bar when a close-up closes, each only if it is not in the bar already
// (a damaged saved game may say both); the leaf board shows once both statues stand.
void giveCubesBack(RoomView& view) {
    const GameContext game = GameContext::of(view);
    MyVar& flags = game.flags();
    const struct {
        Flag placed;
        Item item;
    } cubes[] = {{&V::yellowcube_hitted, Item::YellowCube},
                 {&V::redstone_hitted, Item::RedStone},
                 {&V::greencube_hitted, Item::GreenCube},
                 {&V::rosecube_hitted, Item::RoseCube}};
    std::vector<Item> back;
    for (const auto& cube : cubes) {
        if (!(flags.*cube.placed)) continue;
        // Cleared as it is collected, so the next closing does not return the same cube again.
        // With the yellow and rose flags set, `back` becomes YellowCube, RoseCube and both flags
        // end false.
        flags.*cube.placed = false;
        back.push_back(cube.item);
    }
    game.giveBack(back);
    // closeCloseUp has already sent the hotspots to frame 1 when this runs, so frame 3 has to be
    // set again on each closing until leaf_fixed.
    if (flags.statue_used1 && flags.statue_used2 && !flags.leaf_fixed)
        if (rt::Clip* leaf = view.hotspot(4)) leaf->gotoAndStop(3);
}

const RoomLayout kF4{
    .hotspots = {{.done = {&V::globe_taken}},
                 {.done = {&V::statue_used1}},
                 {.done = {&V::statue_used2}},
                 {.done = {&V::red_taken, &V::blue_taken}},
                 {.done = {&V::lens_taken}},
                 {.done = {&V::word_used}},
                 {.done = {&V::word_used}},
                 {.done = {&V::word_used}},
                 {.done = {&V::word_used}}},
    .onClose = giveCubesBack,
};

// "f5": the drum lies in the room itself.
void armDrum(RoomView& view) { pickUpSpot(view, "sk", &V::drum_taken, Item::Drum); }

// `needs` is tested when the view arms its hotspots, so a flag set inside a close-up takes effect
// as that close-up closes. Solving m1 sets wheel_solved, which ends m1 and lets m4 open;
// drum_hitted does the same for m5 and m6. Only m8 opens on frame 5 instead of the default 2.
const RoomLayout kF5{
    .hotspots = {{.done = {&V::wheel_solved}},
                 {},
                 {.done = {&V::skybluewheel_taken}},
                 {.done = {&V::knife_taken}, .needs = &V::wheel_solved},
                 {.done = {&V::drum_hitted}},
                 {.done = {&V::statue_used1, &V::statue_used2}, .needs = &V::drum_hitted},
                 {.done = {&V::cups_used, &V::wheel_clicked}},
                 {.done = {&V::thorn_used}, .needs = &V::wheel_clicked, .closeUpFrame = 5}},
    .onShow = armDrum,
};

const RoomViewMember kMembers[] = {
    {"Symbol5copy2_134", kMain}, {"Symbol42_551", kF1},   {"Symbol100_707", kF2}, {"Symbol303_717", kF2InM3},
    {"Symbol309_792", kF2InM6},  {"Symbol103_818", kF3}, {"Symbol105_938", kF4}, {"Symbol172_1034", kF5},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so a caller may keep
// it.
std::span<const RoomViewMember> roomViewMembers() { return kMembers; }

}  // namespace game
