#include "inventory/scrolling_bar.h"

#include "runtime/stage.h"

namespace game {

ScrollingBar::ScrollingBar(const rt::ClipInit& init) : GameClip(init) {
    onFrame(1, [this] {
        stop();
        arr_Fun();
    });
}

void ScrollingBar::arr_Fun() {
    const rt::Clip* list = child("content");
    if (!list) return;
    if (list->y > kLastPageY)
        if (rt::Clip* up = child("Up_Arr")) up->arm(rt::PointerEvent::Press, "udown_fun", [this](const rt::PointerInfo&) { udown_fun(); });
    if (list->y <= 0)
        if (rt::Clip* down = child("Down_Arr")) down->arm(rt::PointerEvent::Click, "ddown_fun", [this](const rt::PointerInfo&) { ddown_fun(); });
}

void ScrollingBar::udown_fun() {
    const rt::Clip* list = child("content");
    if (list && list->y > kLastPageY) scrollBy(-kPage);
}

void ScrollingBar::ddown_fun() {
    const rt::Clip* list = child("content");
    if (list && list->y < 0) scrollBy(kPage);
}

void ScrollingBar::scrollBy(float dy) {
    rt::Clip* list = child("content");
    game().deselect();
    game().lockInput();
    stage().tween(*list, {kScrollSeconds, {{rt::Prop::Y, list->y + dy}}, rt::Ease::QuadOut, [this] { endFun(); }});
}

void ScrollingBar::endFun() {
    game().unlockInput();
    arr_Fun();
}

}  // namespace game
