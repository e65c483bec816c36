// The drum stand of "f5" (Symbol173_1056), itself the room's hotspot m5:
// the drum set on it closes the close-up and opens the cupboard m6. A
// hanging chime beside it (Symbol170_1043) swings at a tap until then.

#include "kit/game_clip.h"
#include "puzzles/registry.h"
#include "world/room_view.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kSettingIn = 3;
constexpr int kSetIn = 9;

// Frames: 1 the empty stand in the room, 2 the close-up with `w1`, 3..9 the
// drum set in (input locked), "s1" the close-up and "ss" the room look with
// the drum.
class DrumSpot final : public GameClip {
public:
    explicit DrumSpot(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { restore({{&V::drum_hitted, "ss"}}); });
        onFrame(2, [this] {
            restoreOrArm({{&V::drum_hitted, "s1"}}, [this] {
                useItem("w1", Item::Drum, {&V::drum_hitted}, [this] { gotoAndPlay(kSettingIn); });
            });
        });
        lockSpan({.lockAt = kSettingIn, .unlockAt = kSetIn});
        onFrame(kSetIn, [this] { closeCloseUp(); });
        onFrame("s1", [this] { stop(); });
        onFrame("ss", [this] { stop(); });
    }

private:
    // The room shows this clip on its frame 1 again, which turns to "ss".
    void closeCloseUp() {
        if (auto* view = dynamic_cast<RoomView*>(parent())) view->closeCloseUp();
    }
};

// A chime in the room: its `ww` swings from its frame 2 at every tap, as
// long as the drum is not set.
class Chime final : public GameClip {
public:
    explicit Chime(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            stop();
            if (flags().drum_hitted) return;
            rt::Clip* bell = child("ww");
            if (!bell) return;
            bell->tabEnabled = false;
            bell->buttonMode = true;
            bell->on(rt::PointerEvent::Click, "wwFun", [bell](const rt::PointerInfo&) { bell->gotoAndPlay(2); });
        });
        for (int frame : {2, 3}) onFrame(frame, [this] { stop(); });
    }
};

}  // namespace

void registerDrumSpot(rt::ClassRegistry& puzzles) {
    puzzles.bind<DrumSpot>("Symbol173_1056");
    puzzles.bind<Chime>("Symbol170_1043");
}

}  // namespace game
