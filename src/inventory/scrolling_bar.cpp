/*
 * Scrolls the item list by whole pages of 390, from y 0 down to -1560, which makes five pages. An
 * arrow press checks the limit, then scrollBy locks input and starts the tween; scrolled unlocks
 * input and arms the arrows for the new place.
 */
#include "inventory/scrolling_bar.h"

#include "inventory/bar_layout.h"
#include "runtime/stage.h"

namespace game {

ScrollingBar::ScrollingBar(const rt::ClipInit& init) : GameClip(init) {
    onFrame(1, [this] {
        stop();
        armArrows();
    });
}

// Arming only adds handlers and an arrow armed earlier is not disarmed here, so showNextPage and
// showPreviousPage test the limits again.
void ScrollingBar::armArrows() {
    const rt::Clip* list = child("content");
    if (!list) return;
    if (list->y > bar::kLastPageY)
        if (rt::Clip* up = child("Up_Arr")) up->arm(rt::PointerEvent::Press, "udown_fun", [this](const rt::PointerInfo&) { showNextPage(); });
    if (list->y <= 0)
        if (rt::Clip* down = child("Down_Arr")) down->arm(rt::PointerEvent::Click, "ddown_fun", [this](const rt::PointerInfo&) { showPreviousPage(); });
}

void ScrollingBar::showNextPage() {
    const rt::Clip* list = child("content");
    if (list && list->y > bar::kLastPageY && nextPageHoldsAnItem(*list)) scrollBy(-bar::kPage);
}

// The bar stops at its last item: the next page must begin at or before
// the slot of the last held item.
bool ScrollingBar::nextPageHoldsAnItem(const rt::Clip& list) const {
    const auto held = static_cast<int>(game().fields().array.size());
    const rt::Clip* last = held > 0 ? list.child("nn", held - 1) : nullptr;
    // At y -390 the next page begins at 780, so the last held item's slot must stand at 780 or
    // lower down the list.
    return last && last->y >= -list.y + bar::kPage;
}

void ScrollingBar::showPreviousPage() {
    const rt::Clip* list = child("content");
    if (list && list->y < 0) scrollBy(bar::kPage);
}

void ScrollingBar::scrollBy(float dy) {
    rt::Clip* list = child("content");
    game().deselect();
    // Input stays locked until the tween ends, as the target is reckoned from the current y and a
    // press halfway would leave the list between pages.
    game().lockInput();
    stage().tween(*list, {bar::kPageSeconds, {{rt::Prop::Y, list->y + dy}}, rt::Ease::QuadOut, [this] { scrolled(); }});
}

void ScrollingBar::scrolled() {
    game().unlockInput();
    armArrows();
}

}  // namespace game
