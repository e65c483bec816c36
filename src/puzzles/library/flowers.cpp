// The vase of flowers in the library: the four flowers tapped in the order
// the jar's picture shows open the drawer in the vase's foot, where a lion
// figure lies. A wrong tap spoils the entry until the close-up is reopened.

#include "kit/game_clip.h"
#include "puzzles/common/tap_sequence.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

const TapSequenceMember kFlowerOrder{4, "m1m2m3m4", {&V::flowers_seen}, &V::flowers_used};

class Flowers final : public GameClip {
public:
    explicit Flowers(const rt::ClipInit& init) : GameClip(init), order_(*this, kFlowerOrder, [this] { gotoAndPlay(2); }) {
        onFrame(1, [this] { showFlowers(); });
        lockSpan({.lockAt = 2, .unlockAt = 13});
        onFrame("s1", [this] {
            stop();
            pickUpAll({.stacks = {{"pt", &V::lion_taken3, Item::LionFigure}}});
        });
    }

private:
    void showFlowers() {
        stop();
        order_.reset();
        if (flags().flowers_used)
            gotoAndStop("s1");
        else
            order_.armButtons();
    }

    TapSequence order_;
};

// The vase as the room shows it: its drawer open once the flowers are
// solved, the lion figure beside it until it is taken.
class VaseLook final : public GameClip {
public:
    explicit VaseLook(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            hideOnceTaken("lion", &V::lion_taken5);
            restore({{&V::flowers_used, 3}});
        });
        onFrame(2, [this] { stop(); });
        onFrame(3, [this] { stop(); });
    }
};

}  // namespace

void registerFlowers(rt::ClassRegistry& puzzles) {
    puzzles.bind<Flowers>("Symbol63_784");
    puzzles.bind<VaseLook>("Symbol57_775");
}

}  // namespace game
