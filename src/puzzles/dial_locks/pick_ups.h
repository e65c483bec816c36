#pragma once
// The pick-ups a solved puzzle leaves on its reward frame: plain items by the
// pick-up spot pattern, stackable items (4, 5, 12) by its stack variant.

#include <vector>

#include "shell/patterns.h"

namespace game {

struct PickUp {
    const char* spot;
    Flag taken;
    int itemId;
};

struct Rewards {
    std::vector<PickUp> items = {};
    std::vector<StackPickUp> stacks = {};
};

// Every pick-up of `rewards` on `clip`'s current frame.
void restoreRewards(rt::Clip& clip, const Rewards& rewards);

}  // namespace game
