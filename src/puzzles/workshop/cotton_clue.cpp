// The dark glass jar of the workshop: the cotton wipes its sooty glass
// clean, and the picture behind it shows the order of the vase's flowers.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kCluePicture = 20;

class CottonClue final : public GameClip {
public:
    explicit CottonClue(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            restoreOrArm({{&V::cotton_hitted, kCluePicture}},
                         [this] { useItem("w1", Item::Cotton, {&V::cotton_hitted}); });
        });
        lockSpan({.lockAt = 2, .unlockAt = 19});
        clueFrame(kCluePicture, &V::flowers_seen);
    }
};

}  // namespace

void registerCottonClue(rt::ClassRegistry& puzzles) { puzzles.bind<CottonClue>("Symbol112_845"); }

}  // namespace game
