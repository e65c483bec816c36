// The two fittings of the workshop the penknife cuts open: the cushion of
// the armchair (cotton inside) and the sewn-up sack (a gold stone inside;
// its tag is the five-dial lock's clue, seen as soon as the sack is).

#include "kit/game_clip.h"
#include "puzzles/registry.h"
#include "puzzles/workshop/penknife.h"

namespace game {
namespace {

using V = MyVar;

struct Fitting {
    Flag cut;         // the penknife's use on this fitting
    int lastCutting;  // last frame of the cutting animation
    Flag taken;       // the item inside
    Item item;
    Flag seen;        // set whenever the fitting is shown (null: none)
};

const Fitting kCushion{&V::penknife_hitted, 10, &V::cotton_taken, Item::Cotton, nullptr};
const Fitting kSack{&V::penknife_hitted1, 17, &V::goldstone_taken, Item::GoldStone, &V::unique_seen};

class PenknifeFitting final : public GameClip {
public:
    PenknifeFitting(const rt::ClipInit& init, const Fitting& fitting) : GameClip(init), fitting_(fitting) {
        onFrame(1, [this] { showFitting(); });
        lockSpan({.lockAt = 2});
        onFrame(fitting_.lastCutting, [this] { endToolUse(*this, kPenknife); });
        onFrame(fitting_.lastCutting + 1, [this] {
            stop();
            pickUp("sk", fitting_.taken, fitting_.item);
        });
    }

private:
    void showFitting() {
        if (fitting_.seen) flags().*fitting_.seen = true;
        restoreOrArm({{fitting_.cut, FrameRef::last()}}, [this] { armToolSpot(*this, "w1", kPenknife, fitting_.cut); });
    }

    const Fitting& fitting_;
};

}  // namespace

void registerPenknifeFittings(rt::ClassRegistry& puzzles) {
    puzzles.bind<PenknifeFitting>("Symbol110_854", std::cref(kCushion));
    puzzles.bind<PenknifeFitting>("Symbol114_838", std::cref(kSack));
}

}  // namespace game
