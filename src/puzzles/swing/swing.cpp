// The swing of "f5": in the room (Symbol165_1101, the view's child `ss`) it
// starts moving once the wheel machine is solved; in its close-up
// (Symbol168_1105) a tap and the third key open it on the knife. The swing
// in the room always shows what the close-up has come to.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kMoving = 2;
constexpr int kMoved = 143;

// Frames: 1 at rest, 2..143 moving (input locked), "s1" moved, "s2" tapped,
// "s3" unlocked with the knife `sk`.
class RoomSwing final : public GameClip {
public:
    explicit RoomSwing(const rt::ClipInit& init) : GameClip(init) {
        // A picture in the room: taps pass through its ropes to what hangs behind.
        mouseEnabled = mouseChildren = false;
        onFrame(1, [this] { atRest(); });
        onFrame(kMoving, [this] { startMoving(); });
        onFrame(kMoved, [this] { game().unlockInput(); });
        onFrame("s1", [this] { restore({{&V::key_hitted3, "s3"}, {&V::swing_clicked, "s2"}}); });
        onFrame("s2", [this] { stop(); });
        onFrame("s3", [this] { unlocked(); });
    }

private:
    // Entered with the machine solved but the swing not yet moved (a resume
    // in the middle of its motion), it moves by itself.
    void atRest() {
        if (restore({{&V::swing_moved, "s1"}})) return;
        if (flags().wheel_solved) gotoAndPlay(kMoving);
    }

    // The thorn picture's room look follows; an open close-up of it stays open.
    void startMoving() {
        game().lockInput();
        flags().swing_moved = true;
        rt::Clip* thorns = parent() ? parent()->child("m8") : nullptr;
        if (thorns && thorns->currentFrame() == 1) thorns->gotoAndStop(2);
    }

    void unlocked() {
        stop();
        if (rt::Clip* knife = child("sk")) knife->visible = !flags().knife_taken;
    }
};

// Frames: 1 the swing (`w1` taps it), 2 tapped (`w1` the key slot), 3..16
// unlocking (input locked), 17 "s1" open with the knife `sk`.
class SwingCloseUp final : public GameClip {
public:
    explicit SwingCloseUp(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            restoreOrArm({{&V::key_hitted3, "s1"}, {&V::swing_clicked, 2}}, [this] { clickOnce("w1", [this] { tapped(); }); });
        });
        onFrame(2, [this] {
            restoreOrArm({{&V::key_hitted3, "s1"}}, [this] {
                useItem("w1", Item::ThirdKey, {&V::key_hitted3}, [this] {
                    showRoomSwing("s3");
                    gotoAndPlay(3);
                });
            });
        });
        lockSpan({.lockAt = 3, .unlockAt = 16});
        onFrame("s1", [this] {
            stop();
            pickUp("sk", &V::knife_taken, Item::Knife, [this] { knifeTaken(); });
        });
    }

private:
    void tapped() {
        flags().swing_clicked = true;
        showRoomSwing("s2");
        gotoAndStop(2);
    }

    void knifeTaken() {
        rt::Clip* swing = roomSwing();
        if (!swing) return;
        swing->gotoAndStop("s3");
        if (rt::Clip* knife = swing->child("sk")) knife->visible = false;
    }

    rt::Clip* roomSwing() const {
        rt::Clip* view = parent() ? parent()->parent() : nullptr;
        return view ? view->child("ss") : nullptr;
    }
    void showRoomSwing(const char* label) {
        if (rt::Clip* swing = roomSwing()) swing->gotoAndStop(label);
    }
};

}  // namespace

void registerSwing(rt::ClassRegistry& puzzles) {
    puzzles.bind<RoomSwing>("Symbol165_1101");
    puzzles.bind<SwingCloseUp>("Symbol168_1105");
}

}  // namespace game
