#include "inventory/inventory.h"

#include <string>
#include <utility>

#include "inventory/bar_layout.h"
#include "inventory/catalogue.h"
#include "inventory/held_list.h"
#include "kit/refusal.h"
#include "runtime/stage.h"

namespace game {

rt::Clip* Inventory::content() const {
    rt::Clip* bar = screen_.child("pannals");
    return bar ? bar->child("content") : nullptr;
}

rt::Clip* Inventory::item(int id) const {
    rt::Clip* c = content();
    return c ? c->child("md", id) : nullptr;
}

rt::Clip* Inventory::slot(int position) const {
    rt::Clip* c = content();
    return c ? c->child("nn", position) : nullptr;
}

rt::Clip* Inventory::flight() const { return screen_.child("called"); }

// The clip's frame is the selection state itself, so sending the clip back to frame 1, as prev
// does, also deselects the item.
bool Inventory::isSelected(int id) const {
    const rt::Clip* clip = item(id);
    return clip && clip->currentFrame() == 2;
}

void Inventory::moveToSlot(int id, int position) const {
    rt::Clip* clip = item(id);
    const rt::Clip* place = slot(position);
    if (!clip || !place) return;
    clip->x = place->x;
    clip->y = place->y;
}

void Inventory::showSlotsNormal() const {
    const int held = HeldList(fields_.array).size();
    for (int k = 0; k < held; ++k)
        if (rt::Clip* place = slot(k)) place->gotoAndStop(1);
}

// The design's prev.
void Inventory::deselect() {
    for (int id = 1; id <= kItemCount; ++id)
        if (rt::Clip* clip = item(id)) clip->gotoAndStop(1);
    showSlotsNormal();
}

void Inventory::layoutHeld() {
    const HeldList held(fields_.array);
    for (int k = 0; k < held.size(); ++k) moveToSlot(held.at(k), k);
}

void Inventory::settleHeld() {
    screen_.unlockInput();
    const HeldList held(fields_.array);
    for (int k = 0; k < held.size(); ++k) {
        if (rt::Clip* clip = item(held.at(k))) clip->filters.clear();
        moveToSlot(held.at(k), k);
        if (rt::Clip* place = slot(k)) place->gotoAndStop(1);
    }
}

// The picked item is put at the front and flies from the pointer to slot 0;
// the older items shift down one slot at once.
void Inventory::pickUp(int id) {
    itemTaken.emit(id);
    screen_.lockInput();
    HeldList held(fields_.array);
    held.pick(id);
    std::erase_if(departures_, [id](const Departure& d) { return d.id == id; });
    deselect();
    for (int k = 1; k < held.size(); ++k) moveToSlot(held.at(k), k);
    fly(id);
}

// The flight clip carries item `id` to where slot 0 shows with the list
// scrolled back to its top; the item itself waits outside meanwhile.
void Inventory::fly(int id) {
    rt::Clip* bar = screen_.child("pannals");
    rt::Clip* carrier = flight();
    rt::Clip* list = content();
    const rt::Clip* first = slot(0);
    if (!bar || !carrier || !list || !first) return landFlight();
    rt::Stage& stage = screen_.stage();
    const rt::Point from = stage.pointer();
    carrier->x = from.x;
    carrier->y = from.y;
    carrier->gotoAndStop(id);
    if (rt::Clip* picked = item(id)) picked->x = bar::kInFlightX;
    stage.tween(*list, {bar::kScrollBackSeconds, {{rt::Prop::Y, 0}}});
    answerHeldTaps();
    const float toX = bar->x + list->x + first->x;
    const float toY = bar->y + first->y;
    stage.tween(*carrier, {bar::kFlightSeconds, {{rt::Prop::X, toX}, {rt::Prop::Y, toY}}, rt::Ease::QuadOut,
                           [this] { landFlight(); }});
}

// Input is held while an item flies in: a tap then is answered with the
// refusal where it fell. The release of the press that took the item is
// still to come when the flight starts; it is no held tap.
void Inventory::answerHeldTaps() {
    rt::Clip* bar = screen_.child("pannals");
    if (!bar) return;
    const bool takingPressDown = screen_.stage().pointerIsDown();
    screen_.stage().onRelease(*bar, kHeldTap, [this, skip = takingPressDown](const rt::PointerInfo& tap) mutable {
        if (std::exchange(skip, false) || tap.target) return;
        refuse(screen_.root());
    });
}

void Inventory::landFlight() {
    if (rt::Clip* bar = screen_.child("pannals")) screen_.stage().offRelease(*bar, kHeldTap);
    settleHeld();
    if (rt::Clip* fly = flight()) fly->x = bar::kFlightParkX;
}

// Item clips are named md<id>: the id follows the two letters.
void Inventory::select(rt::Clip& tapped) {
    const int id = std::stoi(tapped.name().substr(2));
    fields_.ans = id;
    anothermov_ = id;
    tapped.alpha = 1;
    if (rt::Clip* fly = flight()) fly->gotoAndStop(id);
    deselect();
    tapped.gotoAndStop(2);
    const int position = HeldList(fields_.array).positionOf(id);
    if (rt::Clip* place = position >= 0 ? slot(position) : nullptr) place->gotoAndStop(2);
    writeStackCounts();
    examine(id, tapped);
}

// The press handler keeps the design's name `pannalscontentclicks`.
void Inventory::armItems() {
    for (int id = 1; id <= kItemCount; ++id) {
        rt::Clip* clip = item(id);
        if (!clip) continue;
        clip->tabEnabled = false;
        clip->arm(rt::PointerEvent::Press, "pannalscontentclicks", [this, clip](const rt::PointerInfo&) { select(*clip); });
    }
    if (rt::Clip* panel = screen_.child("panel"))
        if (rt::Clip* close = panel->child("btn"))
            close->arm(rt::PointerEvent::Press, "btncloserfuns", [this](const rt::PointerInfo&) { closeExamine(); });
}

void Inventory::disarmItems() {
    for (int id = 1; id <= kItemCount; ++id)
        if (rt::Clip* clip = item(id)) clip->disarm(rt::PointerEvent::Press, "pannalscontentclicks");
}

}  // namespace game
