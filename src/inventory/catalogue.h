#pragma once
// What each item is (inventory/item.h lists them). The id names the item clip md<id> of the bar and the
// frame of the flight clip; stackable kinds keep a count in MyVar, and the
// four examinable kinds open the examine panel on their own frame.

#include <array>
#include <string_view>

#include "inventory/item.h"
#include "state/my_var.h"

namespace game {

enum class ItemKind { Plain, Stack, Panel };

struct ItemEntry {
    int id;
    std::string_view name;
    std::string_view takenFlag;   // the flag its pick-up sets (the first, for several spots)
    ItemKind kind;
    double MyVar::*count;         // stack count, Stack kinds only
    int panelFrame;               // examine panel frame, Panel kinds only
};

extern const std::array<ItemEntry, kItemCount> kCatalogue;

// The entry of item `id`, or null outside 1..kItemCount.
const ItemEntry* catalogueEntry(int id);

// The examine panel frame of item `id`; 0 when the item is not examinable.
int panelFrameOf(int id);

}  // namespace game
