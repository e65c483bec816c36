// The bulb fitting under the hall's ceiling lamp ("f1" m6): two bulbs go in,
// the lamp lights, its switch is turned on once, and a hatch lets down the
// chain. One of the bulbs lies in a box on the library cabinet's shelf.

#include "kit/game_clip.h"
#include "puzzles/common/stack_use_spot.h"
#include "puzzles/common/staged_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

const StackUse kBulbs{"w1", Item::Bulb, {&V::bulb_hitted1, &V::bulb_hitted2}};

// The sockets show the bulbs already in.
void showBulbs(rt::Clip& fitting) {
    const MyVar& flags = GameContext::of(fitting).flags();
    if (flags.bulb_hitted2) fitting.child("b2")->gotoAndStop(2);
    if (flags.bulb_hitted1) fitting.child("b1")->gotoAndStop(2);
}

// A bulb goes into the next socket; the second lights the lamp.
void armSockets(rt::Clip& fitting) {
    rt::Clip* self = &fitting;
    stackUseSpot(fitting, kBulbs, [self](int socket) {
        self->child("b", socket)->gotoAndStop(2);
        if (socket == 2) self->gotoAndPlay(2);
    });
}

// 1 the fitting, 2..11 lighting up, 12 ("s1") lit with the switch off,
// 13..27 ("s2") switching on, 28 ("s3") the chain.
const StagedPlan kBulbFitting{
    .stages = {{1, {{&V::bulb_hitted2, "s1"}}, armSockets, showBulbs},
               {"s1", {{&V::light_clicked, "s3"}}, tapOnce("w1", &V::light_clicked, playFrom("s2"))},
               {"s3", {}, pickUp("sk", &V::chain_taken, Item::Chain)}},
    .locks = {{.lockAt = 2, .unlockAt = 11}, {.lockAt = 13, .unlockAt = 27}},
};

class BulbFitting final : public StagedClip {
public:
    explicit BulbFitting(const rt::ClipInit& init) : StagedClip(init, kBulbFitting) {}
};

// The library's bulb: a hotspot of the cabinet's nested view whose close-up
// (frame 2) holds the bulb `pt`; in the view the box is empty once it is
// taken (frame 3).
class BulbBox final : public GameClip {
public:
    explicit BulbBox(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { restore({{&V::bulb_taken1, 3}}); });
        onFrame(2, [this] {
            stop();
            stackPickUpSpot(*this, {"pt", &V::bulb_taken1, Item::Bulb});
        });
        onFrame(3, [this] { stop(); });
    }
};

}  // namespace

void registerBulbFitting(rt::ClassRegistry& puzzles) {
    puzzles.bind<BulbFitting>("Symbol50_603");
    puzzles.bind<BulbBox>("Symbol59_718");
}

}  // namespace game
