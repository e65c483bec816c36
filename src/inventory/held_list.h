#pragma once
// The held list: the ids of the items in the bar, newest first. Position k
// is shown in slot nn<k>. A plain view over the root's `array` field.

#include <cstddef>

#include "state/game_fields.h"

namespace game {

class HeldList {
public:
    explicit HeldList(IntList& ids) : ids_(ids) {}

    // A new item goes to the front; the others move back one position.
    void pick(int id);
    // `id` goes to `position` (at most the end); the items from there move back one.
    void putAt(int id, int position);
    // Every occurrence leaves; the items after it move up.
    void remove(int id);
    // Position of `id`, or -1 when it is not held.
    int positionOf(int id) const;
    bool holds(int id) const { return positionOf(id) >= 0; }
    int size() const { return static_cast<int>(ids_.size()); }
    int at(int position) const { return ids_[static_cast<std::size_t>(position)]; }

private:
    IntList& ids_;
};

}  // namespace game
