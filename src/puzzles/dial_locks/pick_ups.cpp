#include "puzzles/dial_locks/pick_ups.h"

#include "shell/ads.h"

namespace game {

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

void restoreRewards(rt::Clip& clip, const Rewards& rewards) {
    for (const PickUp& item : rewards.items) pickUpSpot(clip, item.spot, item.taken, item.itemId);
    for (const StackPickUp& stack : rewards.stacks) stackPickUpSpot(clip, stack);
}

}  // namespace game
