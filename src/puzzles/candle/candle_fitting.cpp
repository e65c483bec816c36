// The candle fitting of the workshop ("f3" m5): the candle placed in it
// lights; the fire is taken; the cutter then cuts it open and the sun lies
// inside. Its look in the room follows the same stages.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

class CandleFitting final : public GameClip {
public:
    explicit CandleFitting(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            restoreOrArm({{&V::cutter_hitted, "s4"}, {&V::fire_taken, "s2"}, {&V::candle_hitted, "s1"}},
                         [this] { useItem("w1", Item::Candle, {&V::candle_hitted}); });
        });
        lockSpan({.lockAt = 2, .unlockAt = 14});
        onFrame("s1", [this] {
            stop();
            pickUp("sk", &V::fire_taken, Item::Fire, [this] { gotoAndStop("s2"); });
        });
        onFrame("s2", [this] { fireTaken(); });
        lockSpan({.lockAt = frameOf("s3"), .unlockAt = 29});
        onFrame("s4", [this] {
            stop();
            pickUp("sk1", &V::sun_taken, Item::Sun);
        });
    }

private:
    // Only now does the cutter have somewhere to go.
    void fireTaken() {
        stop();
        if (flags().cutter_hitted) {
            gotoAndStop("s4");
            return;
        }
        useItem("w2", Item::Cutter, {&V::cutter_hitted}, [this] { gotoAndPlay("s3"); });
    }
};

// The fitting as the room shows it: 1 and 2 before the candle, 3 lit, 4 cut open.
class CandleFittingLook final : public GameClip {
public:
    explicit CandleFittingLook(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { restore({{&V::cutter_hitted, 4}, {&V::candle_hitted, 3}}); });
        onFrame(2, [this] { stop(); });
        onFrame(3, [this] {
            stop();
            hideOnceTaken("sk", &V::fire_taken);
        });
        onFrame(4, [this] {
            stop();
            hideOnceTaken("sk1", &V::sun_taken);
        });
    }
};

}  // namespace

void registerCandleFitting(rt::ClassRegistry& puzzles) {
    puzzles.bind<CandleFitting>("Symbol191_858");
    puzzles.bind<CandleFittingLook>("Symbol94_856");
}

}  // namespace game
