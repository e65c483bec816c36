// The box, worked on while the examine panel shows it: the penknife cuts
// its strap, a tap opens the lid, the fire burns the straw inside and the
// second sheet completes it; its final picture is a clue of the nine-button
// door.

#include "kit/game_clip.h"
#include "puzzles/registry.h"
#include "puzzles/workshop/penknife.h"

namespace game {
namespace {

using V = MyVar;

class Box final : public GameClip {
public:
    explicit Box(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { closed(); });
        lockSpan({.lockAt = 2});
        onFrame(13, [this] { endToolUse(*this, kPenknife); });
        onFrame("s1", [this] { cut(); });
        onFrame("s2", [this] { open(); });
        lockSpan({.lockAt = 16, .unlockAt = 25});
        onFrame("s4", [this] { burnt(); });
        lockSpan({.lockAt = 27, .unlockAt = 34});
        clueFrame("s6", &V::sheet_seen);
    }

private:
    void closed() {
        restoreOrArm({{&V::sheet_hitted1, "s6"}, {&V::fire_hitted, "s4"}, {&V::box_clicked, "s2"},
                      {&V::penknife_hitted2, "s1"}},
                     [this] { armToolSpot(*this, "w1", kPenknife, &V::penknife_hitted2); });
    }

    void cut() {
        restoreOrArm({{&V::box_clicked, "s2"}}, [this] {
            clickOnce("w1", &V::box_clicked, [this] { gotoAndStop("s2"); });
        });
    }

    void open() {
        restoreOrArm({{&V::fire_hitted, "s4"}},
                     [this] { useItem("w2", Item::Fire, {&V::fire_hitted}, [this] { gotoAndPlay("s3"); }); });
    }

    void burnt() {
        restoreOrArm({{&V::sheet_hitted1, "s6"}},
                     [this] { useItem("w3", Item::SecondSheet, {&V::sheet_hitted1}, [this] { gotoAndPlay("s5"); }); });
    }
};

}  // namespace

void registerBox(rt::ClassRegistry& puzzles) { puzzles.bind<Box>("Symbol202copy_244"); }

}  // namespace game
