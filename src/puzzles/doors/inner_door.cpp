// The inner door beside the lamp door in close-up m1 of "f1": zoom in on its
// lock, use the second key, and the doorway leads to "f5".

#include "kit/game_clip.h"
#include "puzzles/registry.h"
#include "world/holder.h"
#include "world/passage.h"

namespace game {
namespace {

constexpr int kLockFrame = 2;
constexpr int kOpeningFrame = 3;
constexpr int kUnlockFrame = 26;
constexpr int kOpenedFrame = 27;
constexpr int kDoorwayFrame = 28;

class InnerDoor final : public GameClip {
public:
    explicit InnerDoor(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { atDoor(); });
        onFrame(kLockFrame, [this] { atLock(); });
        lockSpan({.lockAt = kOpeningFrame, .unlockAt = kUnlockFrame});
        onFrame(kOpenedFrame, [this] { atDoorway(); });
        onFrame(kDoorwayFrame, [this] { atDoorway(); });
    }

private:
    void atDoor() {
        stop();
        // Frame 2's back spot returns here, so what zooming in hid is shown again.
        showNeighbour(true);
        showBackButton(true);
        restoreOrArm({{&MyVar::key_hitted2, "s1"}}, [this] {
            clickOnce("w1", [this] {
                // atLock hides only the back button, so the neighbour has to go before the jump.
                showNeighbour(false);
                gotoAndStop(kLockFrame);
            }, "zoomFun");
        });
    }

    // Zoomed on the lock: only `dd` leads back.
    void atLock() {
        stop();
        showBackButton(false);
        clickOnce("dd", [this] { gotoAndStop(1); }, "backFun");
        restoreOrArm({{&MyVar::key_hitted2, "s1"}},
                     [this] { useItem("w1", Item::SecondKey, {&MyVar::key_hitted2}, [this] { play(); }); });
    }

    // Open, at once or on a later visit: the lamp door beside it and the
    // back button show again, as on the door's main view.
    void atDoorway() {
        stop();
        showBackButton(true);
        showNeighbour(true);
        if (rt::Clip* doorway = child("r2")) armPassage(*doorway, "f5");
    }

    void showNeighbour(bool shown) {
        // The neighbour is a sibling clip; without a parent or a `d1` nothing happens.
        if (rt::Clip* neighbour = parent() ? parent()->child("d1") : nullptr) neighbour->visible = shown;
    }

    void showBackButton(bool shown) {
        if (rt::Clip* back = roomBackButton(*this)) back->visible = shown;
    }
};

}  // namespace

void registerInnerDoor(rt::ClassRegistry& puzzles) { puzzles.bind<InnerDoor>("Symbol35_554"); }

}  // namespace game
