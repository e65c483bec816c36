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
void Inventory::spendSelected() {
    rt::Clip* removed = item(anothermov_);
    if (removed) removed->gotoAndStop(1);
    showSlotsNormal();
    HeldList(fields_.array).remove(anothermov_);
    deselect();
    parkRemoved(removed);
    settleHeld();
}

void Inventory::spend(int id) {
    deselect();
    parkRemoved(item(id));
    HeldList(fields_.array).remove(id);
    settleHeld();
}

}  // namespace game
