/*
 * Wires named child clips as places where the player gains or spends an item. A pick-up spot looks
 * at its taken flag first: once that is set the spot is hidden and left unarmed, otherwise a press
 * sets the flag, hides the spot and hands the item to the inventory. A use spot reacts only while
 * its item is selected.
 */
#include "shell/patterns.h"

#include "shell/ads.h"

// Patterns B and C: the spots that take items into the bar and spend them.

namespace game {

void pickUpSpot(rt::Clip& clip, std::string_view spotName, Flag taken, int itemId) {
    rt::Clip* spot = clip.child(spotName);
    if (!spot) return;
    spot->tabEnabled = false;
    if (vars(clip).*taken) {
        spot->visible = false;
        spot->buttonMode = false;
        return;
    }
    spot->arm(rt::PointerEvent::Press, "takeItem", [spot, taken, itemId](const rt::PointerInfo&) {
        Ads& game = root(*spot);
        game.vars.*taken = true;
        spot->visible = false;
        spot->disarm(rt::PointerEvent::Press, "takeItem");
        game.inventory.subtakeInv(itemId);
    });
}

void stackPickUpSpot(rt::Clip& clip, const StackPickUp& pickUp) {
    rt::Clip* spot = clip.child(pickUp.spot);
    if (!spot) return;
    spot->tabEnabled = false;
    if (vars(clip).*pickUp.taken) {
        spot->visible = false;
        spot->buttonMode = false;
        return;
    }
    spot->arm(rt::PointerEvent::Press, "takeItem", [spot, pickUp](const rt::PointerInfo&) {
        Ads& game = root(*spot);
        game.vars.*pickUp.taken = true;
        // A count of 0 becomes 1 before writeCount runs and the item goes in through subtakeInv. A
        // count of 2 is not changed here and the item goes through subtakeInv1.
        double& count = game.vars.*pickUp.count;
        bool firstUnit = count <= 0;
        if (firstUnit) count += 1;
        spot->visible = false;
        (game.inventory.*pickUp.writeCount)();
        spot->disarm(rt::PointerEvent::Press, "takeItem");
        if (firstUnit)
            game.inventory.subtakeInv(pickUp.itemId);
        else
            game.inventory.subtakeInv1(pickUp.itemId);
    });
}

void useSpot(rt::Clip& clip, std::string_view spotName, int itemId, std::vector<Flag> flags,
             std::function<void()> used) {
    rt::Clip* spot = clip.child(spotName);
    if (!spot) return;
    rt::Clip* owner = &clip;
    spot->arm(rt::PointerEvent::Click, "useItem",
              [owner, itemId, flags = std::move(flags), used = std::move(used)](const rt::PointerInfo&) {
                  Ads& game = root(*owner);
                  if (!game.inventory.isSelected(itemId)) return;
                  // The flags are set before the callback or the jump to frame 2, so code that
                  // runs from there already finds them true.
                  for (Flag flag : flags) game.vars.*flag = true;
                  game.inventory.coomonremo();
                  if (used)
                      used();
                  else
                      owner->gotoAndPlay(2);
              });
}

}  // namespace game
