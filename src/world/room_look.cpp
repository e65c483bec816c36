#include "world/room_look.h"

#include "runtime/class_registry.h"

namespace game {
namespace {

using V = MyVar;

struct LookStates {
    const char* linkage;
    std::vector<FlagState> states;  // latest state first
};

// The looks, each with its states; frame 1 is the look before any of them.
const LookStates kLooks[] = {
    // "main": the horn tipped over, the safe open
    {"Main_Horn", {{&V::horn_clicked, 3}}},
    {"Main_Safe", {{&V::num_352_used, 3}}},
    // "main": the button panel solved, its handles inside until taken
    {"Main_ButtonPanel", {{&V::handle_taken, 4}, {&V::SES_used, 3}}},
    // "f1": the handle plate with one to four handles in, then open
    {"Symbol123_684",
     {{&V::knife_used, 6}, {&V::handle_hitted4, 5}, {&V::handle_hitted3, 4}, {&V::handle_hitted2, 3}, {&V::handle_hitted1, 2}}},
    // "f1": the lamp door, open once its lamps were repeated, or with the sheet in its slot
    {"Symbol108_562", {{&V::lights_used, 3}, {&V::sheet_hitted, 2}}},
    // "f1": the ceiling lamp with one bulb in, then both in and lit
    {"F1_CeilingLamp", {{&V::bulb_hitted2, 4}, {&V::bulb_hitted1, 3}}},
    // "f1": the cutter's glint before the doors until it is taken
    {"F1_CutterGlint", {{&V::cutter_taken, 2}}},
    // "f1": the inner door, open once the second key turned
    {"F1_InnerDoorLook", {{&V::key_hitted2, 2}}},
    // "f2": the globe on the stand between the pillars, the rod gone from the wall
    {"F2_Pillars", {{&V::globe_hitted, 3}}},
    {"F2_Rod", {{&V::rod_taken, 3}}},
    // "f2": what lies hidden shows a glint until taken: the penknife between the pillars, the lion in the
    // vase's drawer once it is open
    {"F2_PenknifeGlint", {{&V::penkinfe_taken, 2}}},
    {"F2_VaseDrawerLion", {{&V::lion_taken3, 3}, {&V::flowers_used, 2}}},
    // "f3": the wall box with the green piece in, then open
    {"F3_WallBox", {{&V::green_clicked, 4}, {&V::green_hitted1, 3}}},
    // "f3": the locked box open, the jar wiped clean
    {"F3_DialBox", {{&V::unique_used, 3}}},
    {"F3_GlassJar", {{&V::cotton_hitted, 3}}},
    // "f3": the cushion slit, the sack cut open
    {"Symbol93_853", {{&V::penknife_hitted, 3}}},
    {"F3_Sack", {{&V::penknife_hitted1, 3}}},
    // "f4": the altar's sockets, each with its stone once it is in
    {"F4_AltarStonePurple", {{&V::purplestone_hitted, 2}}},
    {"F4_AltarStoneRed", {{&V::redstone_hitted1, 2}}},
    {"F4_AltarStoneGreen", {{&V::greenstone_hitted, 2}}},
    {"F4_AltarStoneBlue", {{&V::bluestone_hitted, 2}}},
    {"F4_AltarStoneYellow", {{&V::yellowstone_hitted, 2}}},
    {"F4_AltarStoneGold", {{&V::goldstone_hitted, 2}}},
    // "f5": the wheel machine solved, the cupboard of cups open
    {"F5_WheelMachine", {{&V::wheel_solved, 3}}},
    {"F5_CupCupboard", {{&V::cups_used, 3}}},
    // "f5": the wheel mounted beside the cups picture
    {"Symbol181_1086", {{&V::wheel_hitted, 3}}},
};

}  // namespace

RoomLook::RoomLook(const rt::ClipInit& init, const std::vector<FlagState>& states) : GameClip(init), states_(states) {
    onFrame(1, [this] { restoreFromFlags(*this, states_); });
}

void RoomLook::showState() {
    if (!restoreFromFlags(*this, states_)) gotoAndStop(1);
}

void registerRoomLooks(rt::ClassRegistry& classes) {
    for (const LookStates& look : kLooks) classes.bind<RoomLook>(look.linkage, std::cref(look.states));
}

void showRoomLooks(rt::Clip& view) {
    const std::vector<rt::ClipPtr> children = view.children();
    for (const rt::ClipPtr& child : children)
        if (auto* look = dynamic_cast<RoomLook*>(child.get())) look->showState();
}

}  // namespace game
