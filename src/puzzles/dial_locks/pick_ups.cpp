/*
 * Hands plain rewards to pickUpSpot and stackable ones to stackPickUpSpot; empty lists leave the
 * clip untouched.
 */
#include "puzzles/dial_locks/pick_ups.h"

#include "shell/ads.h"

namespace game {

void restoreRewards(rt::Clip& clip, const Rewards& rewards) {
    for (const PickUp& item : rewards.items) pickUpSpot(clip, item.spot, item.taken, item.itemId);
    for (const StackPickUp& stack : rewards.stacks) stackPickUpSpot(clip, stack);
}

}  // namespace game
