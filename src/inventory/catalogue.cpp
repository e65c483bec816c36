/*
 * Holds the fixed table of items and looks entries up by id. Three small builders fill the fields
 * their kind uses and leave the rest null or 0, and callers tell the kinds apart by testing those
 * fields. Stack counting follows the member pointer, while the examine panel asks for the frame.
 */
#include "inventory/catalogue.h"

namespace game {
namespace {

constexpr ItemEntry plain(int id, std::string_view name, std::string_view taken) {
    return {id, name, taken, ItemKind::Plain, nullptr, 0};
}
// The count is a pointer to a member, not a value: the table stays constant while stackCount
// applies the pointer to the live MyVar.
constexpr ItemEntry stack(int id, std::string_view name, std::string_view taken, double MyVar::*count) {
    return {id, name, taken, ItemKind::Stack, count, 0};
}
// The frame must not be 0, which examine takes as "no panel". It is unrelated to the id: item 26
// opens frame 5 and item 28 frame 3.
constexpr ItemEntry examined(int id, std::string_view name, std::string_view taken, int frame) {
    return {id, name, taken, ItemKind::Panel, nullptr, frame};
}

}  // namespace

// Row order matters: the entry of id n must stand at index n - 1, because the lookup indexes
// directly and does not compare ids.
const std::array<ItemEntry, kItemCount> kCatalogue = {{
    plain(1, "stone", "stone_taken"),
    plain(2, "knife", "knife_taken"),
    plain(3, "green piece", "green_taken1"),
    stack(4, "handle", "handle_taken", &MyVar::IconCount),
    stack(5, "lion figure", "lion_taken1", &MyVar::IconCount1),
    plain(6, "weight", "weight_taken"),
    examined(7, "paper", "paper_taken", 2),
    plain(8, "rod", "rod_taken"),
    plain(9, "red stone", "redstone_taken"),
    plain(10, "first key", "key_taken1"),
    plain(11, "sheet", "sheet_taken"),
    stack(12, "bulb", "bulb_taken1", &MyVar::IconCount2),
    plain(13, "chain", "chain_taken"),
    plain(14, "purple", "purple_taken"),
    plain(15, "red", "red_taken"),
    plain(16, "blue", "blue_taken"),
    plain(17, "green", "green_taken"),
    plain(18, "violet", "violet_taken"),
    plain(19, "purple stone", "purplestone_taken"),
    plain(20, "second red stone", "redstone_taken1"),
    plain(21, "green stone", "greenstone_taken"),
    plain(22, "blue stone", "bluestone_taken"),
    plain(23, "yellow stone", "yellowstone_taken"),
    plain(24, "second key", "key_taken2"),
    plain(25, "green wheel", "greenwheel_taken"),
    examined(26, "second paper", "paper_taken1", 5),
    plain(27, "candle", "candle_taken"),
    examined(28, "box", "box_taken", 3),
    plain(29, "globe", "globe_taken"),
    plain(30, "yellow cube", "yellowcube_taken"),
    plain(31, "green cube", "greencube_taken"),
    plain(32, "blue wheel", "bluewheel_taken"),
    plain(33, "rose cube", "rosecube_taken"),
    plain(34, "wheel", "wheel_taken"),
    plain(35, "penknife", "penkinfe_taken"),
    plain(36, "cotton", "cotton_taken"),
    examined(37, "book", "book_taken", 4),
    plain(38, "gold stone", "goldstone_taken"),
    plain(39, "fire", "fire_taken"),
    plain(40, "second sheet", "sheet_taken1"),
    plain(41, "cutter", "cutter_taken"),
    plain(42, "sun", "sun_taken"),
    plain(43, "lens", "lens_taken"),
    plain(44, "sky-blue wheel", "skybluewheel_taken"),
    plain(45, "drum", "drum_taken"),
    plain(46, "third key", "key_taken3"),
}};

// Ids start at 1 and indexes at 0, so id 12 reads index 11. Ids 0 and 47 fall outside and give
// null.
const ItemEntry* catalogueEntry(int id) {
    if (id < 1 || id > kItemCount) return nullptr;
    return &kCatalogue[static_cast<std::size_t>(id - 1)];
}

// An unknown id and an item without a panel both give 0, so callers need one test for the two
// cases.
int panelFrameOf(int id) {
    const ItemEntry* entry = catalogueEntry(id);
    return entry ? entry->panelFrame : 0;
}

}  // namespace game
