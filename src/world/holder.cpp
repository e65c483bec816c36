/*
 * Hides a room's back button and arms it when the holder reaches the frame with its view. The view
 * shows the button while a close-up is open; a click runs goBack, which hides it again and has the
 * view close the close-up. Content deeper inside finds its room's button by climbing the parents.
 */
#include "world/holder.h"

#include "runtime/stage.h"
#include "world/room_view.h"

namespace game {
namespace {

constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;

void armBackButton(rt::Clip& holder, const char* name, std::function<void()> goBack) {
    rt::Clip* back = holder.child(name);
    if (!back) return;
    back->visible = false;
    back->tabEnabled = false;
    back->arm(kClick, "dfun", [goBack = std::move(goBack)](const rt::PointerInfo&) { goBack(); });
}

// The room view records that no close-up is open; a nested one leaves the
// record to its room.
void closeView(rt::Clip& holder, const char* backName, bool resetLook) {
    if (rt::Clip* back = holder.child(backName)) {
        back->visible = false;
        if (resetLook) back->gotoAndStop(1);
    }
    // The view goes last, as closing also re-arms its hotspots and runs the room's own closing
    // step.
    if (auto* view = holder.childAs<RoomView>("dor")) view->closeCloseUp();
}

}  // namespace

RoomHolder::RoomHolder(const rt::ClipInit& init, bool resetsLook) : GameClip(init), resetsLook_(resetsLook) {
    onFrame(1, [this] {
        stop();
        armBackButton(*this, "Down_btn", [this] { goBack(); });
    });
}

void RoomHolder::goBack() { closeView(*this, "Down_btn", resetsLook_); }

NestedHolder::NestedHolder(const rt::ClipInit& init) : GameClip(init) {
    stopOn({1, 3});
    onFrame(2, [this] {
        stop();
        armBackButton(*this, "dd_btn", [this] { goBack(); });
    });
}

void NestedHolder::goBack() { closeView(*this, "dd_btn", true); }

// After the holder's own frame-1 stop, the room look that follows the locks.
MapMazeHolder::MapMazeHolder(const rt::ClipInit& init) : NestedHolder(init) {
    onFrame(1, [this] {
        const bool map = flags().map_used, maze = flags().maze_used;
        // Both locks are tested first, or frame 5 could never be reached: map alone gives 4, maze
        // alone 3, neither stays on 1.
        if (map && maze) gotoAndStop(5);
        else if (map) gotoAndStop(4);
        else if (maze) gotoAndStop(3);
    });
    stopOn({4, 5});
}

rt::Clip* roomBackButton(const rt::Clip& inside) {
    const rt::Clip* top = &inside.stage().root();
    // Both children are required, so a nested holder, with `dor` but `dd_btn`, is passed over on
    // the way up to the room's.
    for (rt::Clip* p = inside.parent(); p && p != top; p = p->parent())
        if (rt::Clip* back = p->child("Down_btn"); back && p->child("dor")) return back;
    return nullptr;
}

}  // namespace game
