// The covered pedestal of the gallery ("f4" m1): the sun set into its
// socket uncovers the globe, which lies there until it is taken.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kRoomLook = 1;
constexpr int kCloseUp = 2;
constexpr int kCloseUpWithGlobe = 3;
constexpr int kRoomLookWithGlobe = 4;

class SunPedestal final : public GameClip {
public:
    explicit SunPedestal(const rt::ClipInit& init) : GameClip(init) {
        onFrame(kRoomLook, [this] { restore({{&V::sun_hitted, kRoomLookWithGlobe}}); });
        onFrame(kCloseUp, [this] { restore({{&V::sun_hitted, kCloseUpWithGlobe}}); });
        onFrame(kCloseUpWithGlobe, [this] {
            stop();
            pickUp("sk", &V::globe_taken, Item::Globe);
        });
        onFrame(kRoomLookWithGlobe, [this] {
            stop();
            hideOnceTaken("sk", &V::globe_taken);
        });
    }
};

// The sun's socket, on the pedestal's close-up. Once the sun is in, the
// pedestal shows the globe; that discards the socket, so it is the last step.
class SunSocket final : public GameClip {
public:
    explicit SunSocket(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            restoreOrArm({{&V::sun_hitted, "s1"}}, [this] { useItem("w1", Item::Sun, {&V::sun_hitted}); });
        });
        lockSpan({.lockAt = 2, .unlockAt = 9, .endAt = 10});
        onFrame(9, [this] {
            if (parent()) parent()->gotoAndStop(kCloseUpWithGlobe);
        });
    }
};

}  // namespace

void registerSunPedestal(rt::ClassRegistry& puzzles) {
    puzzles.bind<SunPedestal>("Symbol189_1025");
    puzzles.bind<SunSocket>("Symbol356_1026");
}

}  // namespace game
