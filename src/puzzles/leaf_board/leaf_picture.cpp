// The leaf picture of the gallery as the room shows it: shut, the board open
// once both statues are set, the leaves mended, the lock open with whichever
// of the red and blue pieces are still there.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

// Frames: 1 shut, 2 the close-up, 3 board open, 4 mended, 5 lock open.
class LeafPicture final : public GameClip {
public:
    explicit LeafPicture(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { shown(); });
        for (int look = 2; look <= 4; ++look) onFrame(look, [this] { stop(); });
        onFrame(5, [this] { lockOpen(); });
    }

private:
    void shown() {
        if (restore({{&V::num_used, 5}, {&V::leaf_fixed, 4}})) return;
        if (flags().statue_used1 && flags().statue_used2) gotoAndStop(3);
    }

    void lockOpen() {
        stop();
        requireChild("sk").visible = !flags().red_taken;
        requireChild("sk1").visible = !flags().blue_taken;
    }
};

}  // namespace

void registerLeafPicture(rt::ClassRegistry& puzzles) { puzzles.bind<LeafPicture>("Symbol135_939"); }

}  // namespace game
