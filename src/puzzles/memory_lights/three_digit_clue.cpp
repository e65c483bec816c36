// The middle picture of the desk's sliding viewer: 3, 5 and 2 appear in turn
// once the viewer plays it. The clue counts as seen only when the picture
// has run on to its frame "seen" in view; sliding away rewinds it.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

class ThreeDigitClue final : public GameClip {
public:
    explicit ThreeDigitClue(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { stop(); });
        onFrame("seen", [this] { flags().num_352_seen = true; });
        onFrame(116, [this] { stop(); });
    }
};

}  // namespace

void registerThreeDigitClue(rt::ClassRegistry& puzzles) { puzzles.bind<ThreeDigitClue>("Symbol213_926"); }

}  // namespace game
