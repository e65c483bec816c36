#include "runtime/press_mark.h"

#include "runtime/tap_mark.h"

namespace rt {

namespace {

// The clip that answers a press on `target`: the nearest one, itself or an
// ancestor, that shows the hand cursor.
Clip* buttonOf(Clip* target) {
    for (Clip* c = target; c; c = c->parent())
        if (c->buttonMode) return c;
    return nullptr;
}

bool within(const Clip* target, const Clip* button) {
    for (const Clip* c = target; c; c = c->parent())
        if (c == button) return true;
    return false;
}

// Wide enough to show round a fingertip on a phone.
constexpr float kRingRadius = 30;

}  // namespace

PressMark::PressMark() : ring_(ringPicture({.radius = kRingRadius})) {}

void PressMark::pressed(Clip* target, Point at) {
    hide();
    Clip* button = buttonOf(target);
    button_ = button ? button->weak_from_this() : std::weak_ptr<Clip>();
    show(at);
}

void PressMark::moved(Clip* target, Point at) {
    auto button = button_.lock();
    if (!button || button->discarded()) return;
    if (!within(target, button.get())) hide();
    else if (!shownOn()) show(at);
}

void PressMark::released() {
    hide();
    button_.reset();
}

Clip* PressMark::shownOn() const {
    auto mark = mark_.lock();
    return mark && !mark->discarded() ? mark->parent() : nullptr;
}

void PressMark::show(Point at) {
    auto button = button_.lock();
    if (!button || button->discarded()) return;
    Clip* mark = addTapMark(*button, at, ring_, kName);
    mark_ = mark ? mark->weak_from_this() : std::weak_ptr<Clip>();
}

void PressMark::hide() {
    auto mark = mark_.lock();
    mark_.reset();
    if (mark && !mark->discarded() && mark->parent()) mark->parent()->removeChild(mark.get());
}

}  // namespace rt
