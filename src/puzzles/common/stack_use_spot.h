#pragma once
// A use spot for a stackable item (handles, lion figures, bulbs): each click
// with the item selected spends one unit of the stack and fills the next
// free part of the fitting.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/item.h"
#include "kit/patterns.h"
#include "runtime/clip.h"

namespace game {

struct StackUse {
    const char* spot;
    Item item;                // one of the stackable items
    std::vector<Flag> parts;  // the fitting's parts, filled lowest first
};

// A click on the spot with the item selected and a unit held: the sound
// "numtext", the lowest clear part flag set, one unit less, nothing
// selected, the count redrawn (or the item gone after its last unit); then
// `placed` runs with the part's number (1 for the first). A click without
// the item is refused (kit/refusal.h); every other one is ignored. The spot
// stays armed. `use` must outlive the clip.
void stackUseSpot(rt::Clip& clip, const StackUse& use, std::function<void(int part)> placed);

// The look of a filled part: the child `stem` + part (b3 for part 3) on its frame 2.
void showFilledPart(const rt::Clip& clip, std::string_view stem, int part);

// Every filled part's look but the last's: filling the last moves the clip
// on to another frame.
void showFilledParts(const rt::Clip& clip, const StackUse& use, std::string_view stem);

}  // namespace game
