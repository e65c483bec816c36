#pragma once
// The pick-ups a solved puzzle leaves on its reward frame: plain items by the
// pick-up spot pattern, stackable items (4, 5, 12) by the stack variant.

#include <vector>

#include "inventory/inventory.h"
#include "shell/patterns.h"

namespace game {

struct PickUp {
    const char* spot;
    Flag taken;
    int itemId;
};

struct StackPickUp {
    const char* spot;
    Flag taken;
    int itemId;
    double MyVar::*count;
    void (Inventory::*writeCount)();  // the bar's count text of this item
};

// A stackable pick-up spot: hidden once taken; otherwise a press takes one
// unit, flying into the bar when none is held, else adding to the count.
void stackPickUpSpot(rt::Clip& clip, const StackPickUp& pickUp);

struct Rewards {
    std::vector<PickUp> items = {};
    std::vector<StackPickUp> stacks = {};
};

// Every pick-up of `rewards` on `clip`'s current frame.
void restoreRewards(rt::Clip& clip, const Rewards& rewards);

}  // namespace game
