#include "world/room_view.h"

#include <algorithm>
#include <string>

#include "kit/refusal.h"
#include "world/navigation.h"
#include "world/room_look.h"

namespace game {
namespace {

constexpr double kOpenDelayMs = 10;
constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;
constexpr const char* kNotYet = "notYetFun";

// Appended piece by piece: GCC 12 at -O3 warns falsely of an overlapping
// copy (-Wrestrict) inside std::string for "m" + to_string(k) + "_fun1".
std::string handlerName(int k) {
    std::string name = "m";
    name += std::to_string(k);
    name += "_fun1";
    return name;
}

void setShown(rt::Clip* clip, bool shown) {
    if (clip) clip->visible = shown;
}

}  // namespace

RoomView::RoomView(const rt::ClipInit& init, const RoomLayout& layout) : GameClip(init),
      layout_(layout),
      selected_(layout.hotspots.size() + 1, false),
      drawnIndex_(layout.hotspots.size() + 1, 0) {
    onFrame(1, [this] {
        stop();
        noteHotspots();
        reopenOrArm();
        if (layout_.onShow) layout_.onShow(*this);
    });
}

void RoomView::noteHotspots() {
    for (int k = 1; k <= hotspotCount(); ++k) {
        rt::Clip* spot = hotspot(k);
        if (!spot) continue;
        selected_[k] = false;
        spot->tabEnabled = false;
        drawnIndex_[k] = childIndex(spot);
    }
}

void RoomView::reopenOrArm() {
    const int open = flags().TopCount;
    if (!layout_.nested && open >= 1 && hotspot(open) && open <= hotspotCount())
        restore(open);
    else
        armAll();
}

// A close-up that was open when the room was left (or the game saved)
// opens again at once, with the controls of close-up mode.
void RoomView::restore(int k) {
    const GameContext context = game();
    setShown(context.screen("Left_btn"), false);
    setShown(context.screen("Right_btn"), false);
    setShown(backButton(), true);
    context.flags().HitClip = true;
    showBackLook();
    rt::Clip* spot = hotspot(k);
    spot->gotoAndStop(layout_.hotspots[k - 1].closeUpFrame);
    raiseToTop(spot);
}

void RoomView::armAll() {
    const MyVar& state = flags();
    for (int k = 1; k <= hotspotCount(); ++k) {
        rt::Clip* spot = hotspot(k);
        if (!spot) continue;
        const HotspotRule& rule = layout_.hotspots[k - 1];
        if (finished(k)) {
            spot->buttonMode = false;
            continue;
        }
        if (rule.needs && !(state.*rule.needs)) {
            refuseUntilReady(*spot);
            continue;
        }
        armHotspot(k);
    }
}

void RoomView::armHotspot(int k) {
    hotspot(k)->off(kClick, kNotYet);
    hotspot(k)->arm(kClick, handlerName(k), [this, k](const rt::PointerInfo&) { openHotspot(k); });
}

// No hand cursor: there is nothing to do here yet, but a tap is answered.
void RoomView::refuseUntilReady(rt::Clip& spot) {
    rt::Clip* self = &spot;
    spot.on(kClick, kNotYet, [self](const rt::PointerInfo&) { refuse(*self); });
}

bool RoomView::anySelected() const { return std::find(selected_.begin(), selected_.end(), true) != selected_.end(); }

bool RoomView::finished(int k) const {
    const auto& done = layout_.hotspots[k - 1].done;
    const MyVar& state = flags();
    return !done.empty() && std::all_of(done.begin(), done.end(), [&](Flag f) { return state.*f; });
}

// One close-up at a time: a second tap in the moment before the first
// close-up shows is dropped. A nested view shows its close-ups beside the
// other hotspots, so there a tap on another one puts the open one back and
// opens the new one.
void RoomView::openHotspot(int k) {
    if (finished(k) || opening_) return;
    if (anySelected()) {
        if (!layout_.nested) return;
        putBackOpenCloseUp();
    }
    if (layout_.divert && layout_.divert(*this, k)) return;
    rt::Clip* spot = hotspot(k);
    spot->disarm(kClick, handlerName(k));
    raiseToTop(spot);
    flags().HitClip = true;
    selected_[k] = true;
    opening_ = true;
    after(kOpenDelayMs, [this, k] {
        opening_ = false;
        const HotspotRule& rule = layout_.hotspots[k - 1];
        if (rule.recordFirst) {
            recordOpenCloseUp();
            showCloseUpMode();
        } else {
            showCloseUpMode();
            recordOpenCloseUp();
        }
        if (rt::Clip* opened = hotspot(k)) opened->gotoAndStop(rule.closeUpFrame);
    });
}

void RoomView::putBackOpenCloseUp() {
    for (int k = 1; k <= hotspotCount(); ++k) {
        rt::Clip* spot = hotspot(k);
        if (!spot || !selected_[k]) continue;
        selected_[k] = false;
        setChildIndex(spot, drawnIndex_[k]);
        spot->gotoAndStop(1);
        if (!finished(k)) armHotspot(k);
    }
}

// A nested view leaves the record to the close-up it lies in, so a saved
// game reopens that one.
void RoomView::recordOpenCloseUp() {
    if (layout_.nested) return;
    for (int k = 1; k <= hotspotCount(); ++k)
        if (hotspot(k) && selected_[k]) flags().TopCount = k;
}

void RoomView::showCloseUpMode() {
    closeUpControls();
    showBackLook();
}

void RoomView::closeCloseUp() {
    browseControls();
    for (int k = 1; k <= hotspotCount(); ++k) {
        rt::Clip* spot = hotspot(k);
        if (!spot) continue;
        selected_[k] = false;
        setChildIndex(spot, drawnIndex_[k]);
        spot->gotoAndStop(1);
    }
    if (!layout_.nested) {
        flags().TopCount = 0;
        flags().HitClip = false;
    }
    showRoomLooks(*this);
    if (layout_.onClose) layout_.onClose(*this);
    reopenOrArm();
}

void RoomView::closeUpControls() {
    if (layout_.nested) {
        setShown(backButton(), true);
        setShown(outerBackButton(), false);
        return;
    }
    const GameContext context = game();
    setShown(context.screen("Left_btn"), false);
    setShown(context.screen("Right_btn"), false);
    setShown(backButton(), true);
}

void RoomView::browseControls() {
    setShown(backButton(), false);
    if (layout_.nested) {
        setShown(outerBackButton(), true);
        return;
    }
    game().navigation().showRoomArrows();
}

void RoomView::showBackLook() {
    if (!layout_.backLooks) return;
    const int open = flags().TopCount;
    const bool second = open >= 1 && open <= hotspotCount() && layout_.hotspots[open - 1].backLook == 2;
    if (rt::Clip* back = backButton()) back->gotoAndStop(second ? 2 : 1);
}

rt::Clip* RoomView::backButton() const {
    if (!parent()) return nullptr;
    return parent()->child(layout_.nested ? "dd_btn" : "Down_btn");
}

// The nested view lies in a hotspot of the outer view, inside its holder.
rt::Clip* RoomView::outerBackButton() const {
    rt::Clip* outerView = parent() ? parent()->parent() : nullptr;
    rt::Clip* outerHolder = outerView ? outerView->parent() : nullptr;
    return outerHolder ? outerHolder->child("Down_btn") : nullptr;
}

}  // namespace game
