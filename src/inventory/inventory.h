#pragma once
// The inventory bar: held items, selection, stacks, removal, and the
// examine panel that four items open. Root operations by their game names;
// every other clip calls them through the root.

#include "runtime/clip.h"

namespace game {

class GameRoot;

class Inventory {
public:
    explicit Inventory(GameRoot& game) : root_(game) {}

    // The clip md<id> of item `id` in the bar; null when the bar has none.
    rt::Clip* item(int id) const;
    // Item `id` is the selected item: its clip md<id> shows frame 2.
    bool isSelected(int id) const;

    // Pick-up: the item flies from the pointer into slot 0.
    void subtakeInv(int id);
    // One more unit of a stackable item already held: nothing flies.
    void subtakeInv1(int id);
    void funloops();

    // Press on an item clip of the bar: it becomes the selected item.
    void pannalscontentclicks(rt::Clip& item);
    // Nothing selected: every item clip and held slot on frame 1.
    void prev();
    // The selected item leaves the bar.
    void coomonremo();
    // Unlock input, then every held item into its slot.
    void funloop();
    // Every held item at its slot, nothing else (first-room set-up).
    void layoutHeld();

    // Item `id` leaves the bar, selected or not.
    void spend(int id);
    // The count text under stackable item `id`.
    void writeCount(int id);


    // Count texts under the stackable items.
    void icon_text();
    void icon_hitted_text();
    void icon_text1();
    void icon_hitted_text1();
    void icon_text2();
    void icon_hitted_text2();
    void same_obj_funs();

    // Wiring of the item clips and the examine panel's close button.
    void inventrys();
    // End of the game: clock, arrows and items stop answering.
    void allremovedfuns();
    // The examine panel's close button.
    void btncloserfuns();

private:
    rt::Clip* content() const;
    rt::Clip* slot(int position) const;
    rt::Clip* flight() const;
    void moveToSlot(int id, int position) const;
    void showSlotsNormal() const;
    void examine(int id, rt::Clip& item);
    void fly(int id);
    void landFlight();

    GameRoot& root_;
    // The item last tapped (`anothermov`), by id: clips are looked up when used.
    int anothermov_ = 0;
};

}  // namespace game
