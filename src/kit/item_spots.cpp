/*
 * Pick-up and use spots are child clips found by name. A pick-up spot first tests its progress
 * flag, so a taken item stays hidden when its clip is set up again; otherwise a press handler is
 * armed. The handlers write the flags that the next setup reads, and change the bar through
 * GameContext.
 */
#include "kit/patterns.h"
#include "kit/refusal.h"
#include "shell/game_context.h"

// The pick-up spots that take items into the bar and the use spots that spend them.

namespace game {
namespace {

constexpr rt::PointerEvent kPress = rt::PointerEvent::Press;

// A spot whose item was taken stays hidden; returns true for it.
bool hiddenWhenTaken(rt::Clip& spot, Flag taken) {
    // Set before the flag test, so a spot that stays visible is taken out of the tab order too.
    spot.tabEnabled = false;
    if (!(GameContext::of(spot).flags().*taken)) return false;
    spot.visible = false;
    spot.buttonMode = false;
    return true;
}

}  // namespace

void pickUpSpot(rt::Clip& clip, std::string_view spotName, Flag taken, Item item, std::function<void()> then) {
    rt::Clip* spot = &clip.requireChild(spotName);
    if (hiddenWhenTaken(*spot, taken)) return;
    spot->arm(kPress, "takeItem", [spot, taken, item, then = std::move(then)](const rt::PointerInfo&) {
        GameContext game = GameContext::of(*spot);
        // The flag is set before `then` runs, so the follow-up already sees the item as taken.
        game.flags().*taken = true;
        spot->visible = false;
        spot->disarm(kPress, "takeItem");
        game.pickUp(item);
        if (then) then();
    });
}

void hideOnceTaken(rt::Clip& clip, std::string_view pictureName, Flag taken) {
    // Uses child, not requireChild: a clip without this picture is simply passed over.
    if (rt::Clip* picture = clip.child(pictureName)) hiddenWhenTaken(*picture, taken);
}

void stackPickUpSpot(rt::Clip& clip, const PickUp& pickUp) {
    rt::Clip* spot = &clip.requireChild(pickUp.spot);
    if (hiddenWhenTaken(*spot, pickUp.taken)) return;
    // `pickUp` is captured by copy because the press comes after this call has returned, when the
    // caller's object may be gone.
    spot->arm(kPress, "takeItem", [spot, pickUp](const rt::PointerInfo&) {
        GameContext game = GameContext::of(*spot);
        game.flags().*pickUp.taken = true;
        spot->visible = false;
        spot->disarm(kPress, "takeItem");
        game.pickUpUnit(pickUp.item);
    });
}

void restoreRewards(rt::Clip& clip, const Rewards& rewards) {
    for (const PickUp& item : rewards.items) pickUpSpot(clip, item.spot, item.taken, item.item);
    for (const PickUp& stack : rewards.stacks) stackPickUpSpot(clip, stack);
}

void useSpot(rt::Clip& clip, std::string_view spotName, Item item, std::vector<Flag> flags,
             std::function<void()> used) {
    rt::Clip* spot = &clip.requireChild(spotName);
    rt::Clip* owner = &clip;
    spot->arm(rt::PointerEvent::Click, "useItem",
              [spot, owner, item, flags = std::move(flags), used = std::move(used)](const rt::PointerInfo&) {
                  GameContext game = GameContext::of(*owner);
                  // The selection is asked for at click time, so one handler serves any number of
                  // wrong tries before the right item.
                  if (!game.isSelected(item)) return refuse(*spot);
                  spot->disarm(rt::PointerEvent::Click, "useItem");
                  // Set before `used` or the animation runs, so both find the step done; an empty
                  // list sets nothing.
                  for (Flag flag : flags) game.flags().*flag = true;
                  game.spendSelected();
                  if (used)
                      used();
                  else
                      owner->gotoAndPlay(2);
              });
}

}  // namespace game
