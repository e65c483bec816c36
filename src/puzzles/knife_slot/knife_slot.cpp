// The low cabinet of "main" (hotspot m6, Symbol2copy3_156): its close-up
// holds the knife slot (Symbol162_157), which the knife opens on the green
// piece, and a way into a small drag puzzle (Symbol161_164) whose solution
// marks the slot.

#include "kit/game_clip.h"
#include "puzzles/common/pointer_session.h"
#include "puzzles/common/way_in.h"
#include "puzzles/registry.h"
#include "runtime/hit_test.h"
#include "runtime/stage.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kCloseUp = 2;
constexpr int kDragView = 3;
constexpr int kOpenedLook = 4;

// Frames: 1 the cabinet in the room, 2 the close-up, 3 the drag puzzle
// zoomed, 4 the room look once the knife was used (the piece `sk` in it).
class Cabinet final : public GameClip {
public:
    explicit Cabinet(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { restore({{&V::knife_hitted, kOpenedLook}}); });
        onFrame(kCloseUp, [this] { closeUp(); });
        onFrame(kDragView, [this] {
            stop();
            showInnerScreen(*this, "dd", kCloseUp);
        });
        onFrame(kOpenedLook, [this] {
            stop();
            hideOnceTaken("sk", &V::green_taken1);
        });
    }

private:
    // Once the object is on its target, the way into the drag view is shut
    // and its picture shows the object in place.
    void closeUp() {
        stop();
        showMainView(*this);
        rt::Clip* zoom = child("w1");
        if (!zoom) return;
        if (!flags().object_hit) return clickOnce("w1", [this] { gotoAndStop(kDragView); });
        zoom->mouseEnabled = false;
        zoom->gotoAndStop(2);
    }
};

// Frames: 1 the object `m1` and its target `dd`, 2 solved. The object eases
// after the pointer while dragged and snaps home when dropped off target.
class ObjectDrag final : public GameClip {
public:
    static constexpr float kFollow = 0.3f;

    explicit ObjectDrag(const rt::ClipInit& init) : GameClip(init), drag_(*this, "objectDrag") {
        onFrame(1, [this] { waiting(); });
        onFrame(2, [this] { stop(); });
    }

private:
    void waiting() {
        stop();
        if (restore({{&V::object_hit, 2}})) return;
        object_ = child("m1");
        if (!object_) return;
        object_->buttonMode = true;
        home_ = {object_->x, object_->y};
        object_->on(rt::PointerEvent::Press, "dragFun", [this](const rt::PointerInfo&) {
            drag_.begin({[this](const rt::PointerInfo&) { dropped(); }, [this] { follow(); }});
        });
    }

    // 30 % of the remaining way to the pointer, in this clip's coordinates.
    void follow() {
        const rt::Point pointer = rt::stageMatrix(*this).inverse().apply(stage().pointer());
        object_->x += kFollow * (pointer.x - object_->x);
        object_->y += kFollow * (pointer.y - object_->y);
    }

    void dropped() {
        rt::Clip* target = child("dd");
        if (target && rt::pixelsOverlap(*object_, *target)) return solved();
        object_->x = home_.x;
        object_->y = home_.y;
    }

    void solved() {
        flags().object_hit = true;
        object_->buttonMode = false;
        object_->off(rt::PointerEvent::Press, "dragFun");
        gotoAndStop(2);
    }

    PointerSession drag_;
    rt::Clip* object_ = nullptr;
    rt::Point home_;
};

// Frames: 1 the slot `w1` (the marker `hh` once the object is on target),
// 2..8 opening (input locked), 9 open with the green piece `sk`.
class KnifeSlot final : public GameClip {
public:
    explicit KnifeSlot(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            if (rt::Clip* marker = child("hh")) marker->visible = flags().object_hit;
            restoreOrArm({{&V::knife_hitted, FrameRef::last()}},
                         [this] { useItem("w1", Item::Knife, {&V::knife_hitted}); });
        });
        lockSpan({.lockAt = 2, .unlockAt = 8});
        onFrame(FrameRef::last(), [this] {
            stop();
            pickUp("sk", &V::green_taken1, Item::GreenPiece);
        });
    }
};

}  // namespace

void registerKnifeSlot(rt::ClassRegistry& puzzles) {
    puzzles.bind<Cabinet>("Symbol2copy3_156");
    puzzles.bind<ObjectDrag>("Symbol161_164");
    puzzles.bind<KnifeSlot>("Symbol162_157");
}

}  // namespace game
