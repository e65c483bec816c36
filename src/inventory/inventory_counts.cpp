#include "inventory/catalogue.h"
#include "inventory/inventory.h"
#include "inventory/stack_counts.h"

namespace game {

void Inventory::writeCount(int id) {
    const double* count = stackCount(vars_, id);
    rt::Clip* clip = item(id);
    rt::Clip* text = clip ? clip->child("gtxt") : nullptr;
    if (count && text) text->text = countText(*count);
}

void Inventory::writeStackCounts() {
    for (const ItemEntry& entry : kCatalogue)
        if (entry.kind == ItemKind::Stack) writeCount(entry.id);
}

// The flight clip only carries the id here: it stays parked, and the unit
// goes to the item it shows.
void Inventory::pickUpAnother(int id) {
    itemTaken.emit(id);
    screen_.lockInput();
    rt::Clip* fly = flight();
    if (fly) {
        fly->alpha = 1;
        fly->gotoAndStop(id);
    }
    deselect();
    if (fly && addUnit(vars_, fly->currentFrame())) writeCount(fly->currentFrame());
    screen_.unlockInput();
}

}  // namespace game
