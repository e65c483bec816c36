/*
 * Edits the root's id list in place through a reference, so each insertion or removal shifts the
 * slot positions after it.
 */
#include "inventory/held_list.h"

#include <algorithm>

namespace game {

void HeldList::pick(int id) { ids_.insert(ids_.begin(), id); }

void HeldList::putAt(int id, int position) {
    // With three items held, position 5 is clamped to 3, the end.
    ids_.insert(ids_.begin() + std::clamp(position, 0, size()), id);
}

void HeldList::remove(int id) { std::erase(ids_, id); }

int HeldList::positionOf(int id) const {
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    return found == ids_.end() ? -1 : static_cast<int>(found - ids_.begin());
}

}  // namespace game
