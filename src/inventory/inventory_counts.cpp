/*
 * Raises the stack counts and writes them under their items. The icon functions all lead to
 * writeCount with a fixed id of 4, 5 or 12. For one more unit, subtakeInv1 sets the flight clip's
 * frame to the id and funloops reads it back, so the frame must be set first.
 */
#include "inventory/inventory.h"
#include "inventory/stack_counts.h"
#include "shell/game_root.h"

namespace game {

// Changes nothing when the id does not stack or when the clip or its text is absent.
void Inventory::writeCount(int id) {
    const double* count = stackCount(root_.vars, id);
    rt::Clip* clip = item(id);
    rt::Clip* text = clip ? clip->child("gtxt") : nullptr;
    if (count && text) text->text = countText(*count);
}

void Inventory::icon_text() { writeCount(4); }
void Inventory::icon_hitted_text() { writeCount(4); }
void Inventory::icon_text1() { writeCount(5); }
void Inventory::icon_hitted_text1() { writeCount(5); }
void Inventory::icon_text2() { writeCount(12); }
void Inventory::icon_hitted_text2() { writeCount(12); }

void Inventory::same_obj_funs() {
    icon_text();
    icon_hitted_text();
    icon_text1();
    icon_hitted_text1();
    icon_text2();
    icon_hitted_text2();
}

// The flight clip only carries the id here: it stays parked.
void Inventory::subtakeInv1(int id) {
    root_.audio.playSound("object");
    root_.DisabledFunc();
    if (rt::Clip* fly = flight()) {
        fly->alpha = 1;
        fly->gotoAndStop(id);
    }
    prev();
    funloops();
    root_.EnabledFunc();
}

void Inventory::funloops() {
    const rt::Clip* fly = flight();
    if (!fly) return;
    // The frame number is the item id: on frame 5, IconCount1 goes up by one and the text of item
    // 5 is rewritten.
    const int id = fly->currentFrame();
    if (addUnit(root_.vars, id)) writeCount(id);
}

}  // namespace game
