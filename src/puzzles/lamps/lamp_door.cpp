// The lamp door of the hall ("f1" m1, beside the inner door): zoomed in, it
// takes the sheet; then its five lamps light one after the other and the
// player repeats the order; the door opens on the way to the library ("f2").
// The close-up draws it above the inner door and the cutter: zoomed, its view
// covers them, so a tap there never reaches the other door.

#include "kit/game_clip.h"
#include "puzzles/common/demonstration.h"
#include "puzzles/common/tap_sequence.h"
#include "puzzles/common/way_in.h"
#include "puzzles/registry.h"
#include "world/passage.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kSheetFrame = 2;
constexpr int kLampsFrame = 3;
constexpr int kOpenedFrame = 13;

const TapSequenceMember kLampOrder{
    .buttons = 5,
    .solution = "m1m2m3m4m5",
    .clues = {},
    .solved = &V::lights_used,
    .playsButton = false,
    .glow = rt::Filter::glow(rt::Color{255, 255, 0, 255}, 5, 2),
};

const DemonstrationPlan kLampShow{.firstDelayMs = 1000, .stepMs = 1500, .first = 1, .last = 5, .backSpot = "dd"};

// 1 the door, 2 zoomed in on its sheet slot, 3 the lamps, 4..12 opening,
// 13 open after the opening, 14 ("s1") open on later visits.
class LampDoor final : public GameClip {
public:
    explicit LampDoor(const rt::ClipInit& init)
        : GameClip(init),
          record_(*this, kLampOrder, [this] { gotoAndPlay(4); }),
          show_(*this, kLampShow, [this] { record_.armButtons(); }, [this] { record_.reset(); }) {
        record_.holdLockDuring(show_);
        onFrame(1, [this] { atDoor(); });
        onFrame(kSheetFrame, [this] { atSheetSlot(); });
        onFrame(kLampsFrame, [this] { atLamps(); });
        lockSpan({.lockAt = 4, .unlockAt = 12});
        // Open, just now (13) or on a later visit ("s1"): the back button
        // shows again beside the doorway.
        for (const FrameRef& open : {FrameRef(kOpenedFrame), FrameRef("s1")})
            onFrame(open, [this] {
                showMainView(*this);
                armPassage(requireChild("r1"), "f2");
            });
    }

private:
    void atDoor() {
        showMainView(*this);
        if (restore({{&V::lights_used, "s1"}})) return;
        clickOnce("w1", [this] { gotoAndStop(kSheetFrame); });
    }

    void atSheetSlot() {
        showInnerScreen(*this, "dd", 1);
        if (restore({{&V::lights_used, "s1"}, {&V::sheet_hitted, kLampsFrame}})) return;
        useItem("w1", Item::Sheet, {&V::sheet_hitted}, [this] { gotoAndStop(kLampsFrame); });
    }

    void atLamps() {
        showInnerScreen(*this, "dd", 1);
        record_.reset();
        if (restore({{&V::lights_used, "s1"}})) return;
        show_.start();
    }

    TapSequence record_;
    Demonstration show_;
};

}  // namespace

void registerLampDoor(rt::ClassRegistry& puzzles) {
    puzzles.bind<LampDoor>("Symbol27_560");
}

}  // namespace game
