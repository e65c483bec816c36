/*
 * Takes items out of the bar and puts lent ones back. Both ways of spending note the item's
 * position in departures_ before the id leaves the list, since it cannot be found afterwards;
 * giveBack uses up those notes.
 */
#include <algorithm>
#include <iterator>

#include "inventory/bar_layout.h"
#include "inventory/held_list.h"
#include "inventory/inventory.h"

namespace game {

void Inventory::parkRemoved(rt::Clip* removed) const {
    if (!removed) return;
    removed->x = bar::kRemovedX;
    removed->y = bar::kRemovedY;
}

// The design's coomonremo.
void Inventory::noteDeparture(int id) {
    const int position = HeldList(fields_.array).positionOf(id);
    if (position >= 0) departures_.push_back({id, position});
}

void Inventory::spendSelected() {
    noteDeparture(anothermov_);
    rt::Clip* removed = item(anothermov_);
    if (removed) removed->gotoAndStop(1);
    // Runs while the list still has its full length: with three items held and slot 2 marked, a
    // pass after the removal would reach only slots 0 and 1.
    showSlotsNormal();
    HeldList(fields_.array).remove(anothermov_);
    deselect();
    parkRemoved(removed);
    settleHeld();
}

void Inventory::spend(int id) {
    noteDeparture(id);
    deselect();
    parkRemoved(item(id));
    HeldList(fields_.array).remove(id);
    settleHeld();
}

void Inventory::giveBack(const std::vector<int>& ids) {
    HeldList held(fields_.array);
    std::vector<int> waiting;
    for (int id : ids)
        if (!held.holds(id)) waiting.push_back(id);
    const std::vector<int> returned = waiting;
    // Newest first, because each position was noted in the list as it stood then. From 5, 9, 2,
    // spending 9 (position 1) and then 5 (position 0) leaves 2; putting back 5, then 9, restores
    // 5, 9, 2.
    for (auto it = departures_.rbegin(); it != departures_.rend();) {
        auto found = std::find(waiting.begin(), waiting.end(), it->id);
        if (found == waiting.end()) {
            ++it;
            continue;
        }
        held.putAt(it->id, it->position);
        waiting.erase(found);
        // The base of the next reverse iterator points at the current element; the walk goes on
        // with the older one before it.
        it = std::make_reverse_iterator(departures_.erase(std::next(it).base()));
    }
    for (int id : waiting) held.pick(id);
    deselect();
    layoutHeld();
    for (int id : returned) itemTaken.emit(id);
}

}  // namespace game
