// The globe stand of the library ("f2" m1) between its two pillars, which
// are its children: tapping both pillars raises the stand, and the globe
// set on it shows the four-digit code.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kRiseFrom = 2;

class GlobeStand final : public GameClip {
public:
    explicit GlobeStand(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            settleOwedRise();
            restore({{&V::pillar_clicked, "s1"}});
        });
        lockSpan({.lockAt = kRiseFrom, .unlockAt = 13});
        onFrame("s1", [this] { risen(); });
        lockSpan({.lockAt = frameOf("s2"), .unlockAt = 23});
        clueFrame("s3", &V::num_seen);
    }

private:
    // A game left while the second pillar was still sinking comes back with
    // both pillars pressed and the stand low, and no pillar would move again:
    // the rise is owed, so the stand shows risen.
    void settleOwedRise() {
        MyVar& v = flags();
        if (v.pillar_clicked1 && v.pillar_clicked2) v.pillar_clicked = true;
    }

    void risen() {
        stop();
        if (flags().globe_hitted) {
            gotoAndPlay("s3");
            return;
        }
        useItem("w1", Item::Globe, {&V::globe_hitted}, [this] { gotoAndPlay("s2"); });
    }
};

// A pillar of the stand: a tap presses it down; the second one pressed
// raises the stand, which discards both pillars, so that is its last step.
class Pillar final : public GameClip {
public:
    Pillar(const rt::ClipInit& init, Flag pressed) : GameClip(init), pressed_(pressed) {
        onFrame(1, [this] {
            restoreOrArm({{pressed_, "s1"}}, [this] {
                clickOnce("w1", pressed_, [this] { play(); });
            });
        });
        lockSpan({.lockAt = 2, .unlockAt = 9, .endAt = 10});
        onFrame(9, [this] { raiseStandWhenBothPressed(); });
    }

private:
    void raiseStandWhenBothPressed() {
        MyVar& v = flags();
        if (!v.pillar_clicked1 || !v.pillar_clicked2) return;
        v.pillar_clicked = true;
        if (parent()) parent()->gotoAndPlay(kRiseFrom);
    }

    Flag pressed_;
};

}  // namespace

void registerGlobeStand(rt::ClassRegistry& puzzles) {
    puzzles.bind<GlobeStand>("Symbol72_765");
    puzzles.bind<Pillar>("Symbol77_769", &V::pillar_clicked1);
    puzzles.bind<Pillar>("eressfdsg_766", &V::pillar_clicked2);
}

}  // namespace game
