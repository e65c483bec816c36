/*
 * Takes items out of the bar and, at the end of the game, stops the clock and unhooks the press
 * handlers. A removed item loses its place in the held list, its clip is parked outside, and
 * funloop moves the remaining items up.
 */
#include <array>

#include "inventory/bar_layout.h"
#include "inventory/held_list.h"
#include "inventory/inventory.h"
#include "shell/game_root.h"

namespace game {

void Inventory::coomonremo() {
    rt::Clip* removed = item(anothermov_);
    if (removed) removed->gotoAndStop(1);
    // Runs before the removal so that the last slot is reset too: with three items held it covers
    // slots 0 to 2, afterwards only 0 and 1.
    showSlotsNormal();
    HeldList(root_.fields.array).remove(anothermov_);
    prev();
    if (removed) {
        removed->x = bar::kRemovedX;
        removed->y = bar::kRemovedY;
    }
    funloop();
}

void Inventory::spend(int id) {
    prev();
    if (rt::Clip* removed = item(id)) {
        removed->x = bar::kRemovedX;
        removed->y = bar::kRemovedY;
    }
    HeldList(root_.fields.array).remove(id);
    funloop();
}


// The arrows' press handlers are named after their operations.
void Inventory::allremovedfuns() {
    root_.clock.stopPlayClock();
    constexpr std::array<std::pair<const char*, const char*>, 4> arrows = {{
        {"Left_btn", "Left_btnFun"}, {"Right_btn", "Right_btnFun"}, {"Up_btn", "Up_btnFun"}, {"Down_btn", "Down_btnFun"},
    }};
    for (const auto& [arrow, handler] : arrows)
        if (rt::Clip* button = root_.child(arrow)) button->off(rt::PointerEvent::Press, handler);
    // Event and handler name are the same as those inventrys arms the item clips with.
    for (int id = 1; id <= root_.fields.total; ++id)
        if (rt::Clip* clip = item(id)) clip->disarm(rt::PointerEvent::Press, "pannalscontentclicks");
}

}  // namespace game
