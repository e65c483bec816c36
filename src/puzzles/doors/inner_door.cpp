#include "puzzles/doors/inner_door.h"

#include "puzzles/common/passage.h"
#include "shell/ads.h"
#include "shell/patterns.h"
#include "world/holder.h"

namespace game {
namespace {

constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;
constexpr int kLockFrame = 2;
constexpr int kOpeningFrame = 3;
constexpr int kUnlockFrame = 26;
constexpr int kOpenedFrame = 27;
constexpr int kDoorwayFrame = 28;

}  // namespace

InnerDoor::InnerDoor(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] { atDoor(); });
    frameAction(kLockFrame, [this] { atLock(); });
    frameAction(kOpeningFrame, [this] { lockInput(*this); });
    frameAction(kUnlockFrame, [this] { unlockInput(*this); });
    frameAction(kOpenedFrame, [this] { atDoorway(false); });
    frameAction(kDoorwayFrame, [this] { atDoorway(true); });
}

void InnerDoor::atDoor() {
    stop();
    showNeighbour(true);
    showBackButton(true);
    if (vars(*this).key_hitted2) {
        gotoAndStop("s1");
        return;
    }
    rt::Clip* door = child("w1");
    if (!door) return;
    door->arm(kClick, "zoomFun", [this, door](const rt::PointerInfo&) {
        door->disarm(kClick, "zoomFun");
        showNeighbour(false);
        gotoAndStop(kLockFrame);
    });
}

// Zoomed on the lock: only `dd` leads back.
void InnerDoor::atLock() {
    stop();
    showBackButton(false);
    if (rt::Clip* back = child("dd")) {
        back->arm(kClick, "backFun", [this, back](const rt::PointerInfo&) {
            back->disarm(kClick, "backFun");
            gotoAndStop(1);
        });
    }
    if (vars(*this).key_hitted2) {
        gotoAndStop("s1");
        return;
    }
    useSpot(*this, "w1", kSecondKey, {&MyVar::key_hitted2}, [this] { play(); });
}

void InnerDoor::atDoorway(bool showControls) {
    stop();
    if (showControls) {
        showBackButton(true);
        showNeighbour(true);
    }
    if (rt::Clip* doorway = child("r2")) armPassage(*doorway, "f5");
}

void InnerDoor::showNeighbour(bool shown) {
    if (rt::Clip* neighbour = parent() ? parent()->child("d1") : nullptr) neighbour->visible = shown;
}

void InnerDoor::showBackButton(bool shown) {
    if (rt::Clip* back = roomBackButton(*this)) back->visible = shown;
}

}  // namespace game
