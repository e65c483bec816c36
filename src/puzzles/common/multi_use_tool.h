#pragma once
// A tool the player keeps through several uses and loses at the last one
// (the penknife). Each spot that takes the tool has its own use flag; the
// uses may come in any order. While a use animates, the tool is hidden in
// the bar; afterwards it is back, unselected, unless that was its last use.

#include <string_view>
#include <vector>

#include "inventory/item.h"
#include "kit/patterns.h"
#include "runtime/clip.h"

namespace game {

struct MultiUseTool {
    Item item;
    std::vector<Flag> uses;  // one flag per spot that takes the tool
};

// Arms `spotName` of `clip` for the use `use` of `tool`: a click with the
// tool selected hides it in the bar, sets `use`, removes the tool from the
// bar when every use is now set, and plays `clip` on from frame 2. Any other
// click is refused (kit/refusal.h) and the handler stays.
void armToolSpot(rt::Clip& clip, std::string_view spotName, const MultiUseTool& tool, Flag use);

// The last animated frame of a use: input on again, the tool shown in the
// bar again, nothing selected.
void endToolUse(const rt::Clip& clip, const MultiUseTool& tool);

}  // namespace game
