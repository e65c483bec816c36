// The crank wheel of "f5" (Symbol179_1087, in the cups picture m7): the
// wheel goes on, a turn of the crank opens the thorn picture m8 and closes
// the close-up. The mounted wheel in the room (Symbol181_1086) is a room look.

#include "kit/game_clip.h"
#include "puzzles/registry.h"
#include "world/room_view.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kMounted = 2;
constexpr int kTurning = 3;
constexpr int kTurned = 18;

// Frames: 1 the empty mount `w1`, 2 the wheel on with its crank `w2`,
// 3..18 turning (input locked), 19 "s1" turned.
class CrankWheel final : public GameClip {
public:
    explicit CrankWheel(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            flags().cups_seen = true;
            restoreOrArm({{&V::wheel_hitted, kMounted}}, [this] {
                useItem("w1", Item::Wheel, {&V::wheel_hitted}, [this] { gotoAndStop(kMounted); });
            });
        });
        onFrame(kMounted, [this] {
            restoreOrArm({{&V::wheel_clicked, "s1"}}, [this] {
                clickOnce("w2", &V::wheel_clicked, [this] { gotoAndPlay(kTurning); });
            });
        });
        lockSpan({.lockAt = kTurning, .unlockAt = kTurned});
        onFrame(kTurned, [this] { closeCloseUp(); });
        clueFrame("s1", &V::cups_seen);
    }

private:
    // The thorn picture m8 moves off its room look first, so that closing,
    // which shows every hotspot on its frame 1, restores it from the flags:
    // the look of a turned crank (frame 4), as on every later visit.
    void closeCloseUp() {
        rt::Clip* hotspot = parent();
        auto* view = hotspot ? dynamic_cast<RoomView*>(hotspot->parent()) : nullptr;
        if (!view) return;
        if (rt::Clip* thorns = view->child("m8")) thorns->gotoAndStop(3);
        view->closeCloseUp();
    }
};

}  // namespace

void registerCrankWheel(rt::ClassRegistry& puzzles) {
    puzzles.bind<CrankWheel>("Symbol179_1087");
}

}  // namespace game
