#pragma once
// The inventory bar: held items, selection, stacks, removal, and the
// examine panel that four items open. Clips reach it through GameContext.

#include <vector>

#include "runtime/clip.h"
#include "shell/screen.h"
#include "shell/signal.h"
#include "state/game_fields.h"
#include "state/my_var.h"

namespace game {

class Inventory {
public:
    Inventory(const Screen& screen, GameFields& fields, MyVar& vars) : screen_(screen), fields_(fields), vars_(vars) {}

    // An item, or one more unit of a stack, comes into the bar (by its id).
    Signal<int> itemTaken;

    // The clip md<id> of item `id` in the bar; null when the bar has none.
    rt::Clip* item(int id) const;
    // Item `id` is the selected item: its clip md<id> shows frame 2.
    bool isSelected(int id) const;

    // Pick-up: the item flies from the pointer into slot 0 (the design's
    // subtakeInv).
    void pickUp(int id);
    // One more unit of a stackable item already held: nothing flies.
    void pickUpAnother(int id);

    // Press on an item clip of the bar: it becomes the selected item.
    void select(rt::Clip& item);
    // Nothing selected: every item clip and held slot on frame 1.
    void deselect();
    // The selected item leaves the bar.
    void spendSelected();
    // Item `id` leaves the bar, selected or not.
    void spend(int id);
    // Items lent to spots come back (the gallery's colour slots): each to the
    // place it left, the latest lent first, so that the bar looks as it did;
    // one whose place this run does not know (after a continue) comes in at
    // the front. Nothing flies.
    void giveBack(const std::vector<int>& ids);
    // Every held item at its slot, nothing else (first-room set-up).
    void layoutHeld();

    // The count text under stackable item `id`; under every stackable item.
    void writeCount(int id);
    void writeStackCounts();

    // First-room set-up: the item clips answer presses, the examine panel's
    // close button closes it.
    void armItems();
    // End of the game: the items stop answering.
    void disarmItems();
    // The examine panel's close button.
    void closeExamine();

private:
    rt::Clip* content() const;
    rt::Clip* slot(int position) const;
    rt::Clip* flight() const;
    void moveToSlot(int id, int position) const;
    void showSlotsNormal() const;
    // Input unlocked, then every held item into its slot, unmarked.
    void settleHeld();
    void examine(int id, rt::Clip& item);
    void fly(int id);
    void landFlight();
    void answerHeldTaps();
    static constexpr const char* kHeldTap = "heldTapFun";
    void parkRemoved(rt::Clip* removed) const;
    // Notes where item `id` leaves the bar, for giveBack.
    void noteDeparture(int id);

    const Screen& screen_;
    GameFields& fields_;
    MyVar& vars_;
    // The item last tapped (`anothermov`), by id: clips are looked up when used.
    int anothermov_ = 0;
    // Where spent items left the bar, oldest first; an item picked up again is forgotten.
    struct Departure {
        int id;
        int position;
    };
    std::vector<Departure> departures_;
};

}  // namespace game
