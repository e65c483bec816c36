/*
 * Holds the fixed table of items, built at compile time, and looks entries up by id. Three small
 * builders fill in the fields that fit each kind, so a plain item has no count and no panel frame.
 * An entry's place is its id minus one, which lets catalogueEntry index the table without a
 * search; panelFrameOf goes through it and shares its range check.
 */
#include "inventory/catalogue.h"

namespace game {
namespace {

constexpr ItemEntry plain(Item item, std::string_view name, std::string_view taken) {
    return {idOf(item), name, taken, ItemKind::Plain, nullptr, 0};
}
// The count is a pointer to a member of MyVar: the table names the counter but holds no number,
// and a caller needs a MyVar object to read it.
constexpr ItemEntry stack(Item item, std::string_view name, std::string_view taken, double MyVar::*count) {
    return {idOf(item), name, taken, ItemKind::Stack, count, 0};
}
// The frame must lie within 2 to 5, the frames Inventory::examine counts as open; it takes 0 as
// not examinable.
constexpr ItemEntry examined(Item item, std::string_view name, std::string_view taken, int frame) {
    return {idOf(item), name, taken, ItemKind::Panel, nullptr, frame};
}

// Entry k describes item k + 1: catalogueEntry finds an item by its place.
template <std::size_t N>
constexpr bool inIdOrder(const std::array<ItemEntry, N>& entries) {
    // Swapping knife (2) and green piece (3) would fail at k = 1, where id 3 stands and 2 is
    // expected.
    for (std::size_t k = 0; k < N; ++k)
        if (entries[k].id != static_cast<int>(k) + 1) return false;
    return true;
}

}  // namespace

constexpr std::array<ItemEntry, kItemCount> kCatalogue = {{
    plain(Item::Stone, "stone", "stone_taken"),
    plain(Item::Knife, "knife", "knife_taken"),
    plain(Item::GreenPiece, "green piece", "green_taken1"),
    stack(Item::Handle, "handle", "handle_taken", &MyVar::IconCount),
    stack(Item::LionFigure, "lion figure", "lion_taken1", &MyVar::IconCount1),
    plain(Item::Weight, "weight", "weight_taken"),
    examined(Item::Paper, "paper", "paper_taken", 2),
    plain(Item::Rod, "rod", "rod_taken"),
    plain(Item::RedStone, "red stone", "redstone_taken"),
    plain(Item::FirstKey, "first key", "key_taken1"),
    plain(Item::Sheet, "sheet", "sheet_taken"),
    stack(Item::Bulb, "bulb", "bulb_taken1", &MyVar::IconCount2),
    plain(Item::Chain, "chain", "chain_taken"),
    plain(Item::Purple, "purple", "purple_taken"),
    plain(Item::Red, "red", "red_taken"),
    plain(Item::Blue, "blue", "blue_taken"),
    plain(Item::Green, "green", "green_taken"),
    plain(Item::Violet, "violet", "violet_taken"),
    plain(Item::PurpleStone, "purple stone", "purplestone_taken"),
    plain(Item::SecondRedStone, "second red stone", "redstone_taken1"),
    plain(Item::GreenStone, "green stone", "greenstone_taken"),
    plain(Item::BlueStone, "blue stone", "bluestone_taken"),
    plain(Item::YellowStone, "yellow stone", "yellowstone_taken"),
    plain(Item::SecondKey, "second key", "key_taken2"),
    plain(Item::GreenWheel, "green wheel", "greenwheel_taken"),
    examined(Item::SecondPaper, "second paper", "paper_taken1", 5),
    plain(Item::Candle, "candle", "candle_taken"),
    examined(Item::Box, "box", "box_taken", 3),
    plain(Item::Globe, "globe", "globe_taken"),
    plain(Item::YellowCube, "yellow cube", "yellowcube_taken"),
    plain(Item::GreenCube, "green cube", "greencube_taken"),
    plain(Item::BlueWheel, "blue wheel", "bluewheel_taken"),
    plain(Item::RoseCube, "rose cube", "rosecube_taken"),
    plain(Item::Wheel, "wheel", "wheel_taken"),
    plain(Item::Penknife, "penknife", "penkinfe_taken"),
    plain(Item::Cotton, "cotton", "cotton_taken"),
    examined(Item::Book, "book", "book_taken", 4),
    plain(Item::GoldStone, "gold stone", "goldstone_taken"),
    plain(Item::Fire, "fire", "fire_taken"),
    plain(Item::SecondSheet, "second sheet", "sheet_taken1"),
    plain(Item::Cutter, "cutter", "cutter_taken"),
    plain(Item::Sun, "sun", "sun_taken"),
    plain(Item::Lens, "lens", "lens_taken"),
    plain(Item::SkyBlueWheel, "sky-blue wheel", "skybluewheel_taken"),
    plain(Item::Drum, "drum", "drum_taken"),
    plain(Item::ThirdKey, "third key", "key_taken3"),
}};
// A row left out fails too: the array then ends in a zero-filled entry, whose id 0 is not 46.
static_assert(inIdOrder(kCatalogue), "the catalogue lists every item once, in the order of their ids");

const ItemEntry* catalogueEntry(int id) {
    // Id 7 reads place 6, the paper; ids 0 and 47 give null.
    if (id < 1 || id > kItemCount) return nullptr;
    return &kCatalogue[static_cast<std::size_t>(id - 1)];
}

// Id 26 gives 5; plain and stack entries carry 0, the same answer as an id out of range.
int panelFrameOf(int id) {
    const ItemEntry* entry = catalogueEntry(id);
    return entry ? entry->panelFrame : 0;
}

}  // namespace game
