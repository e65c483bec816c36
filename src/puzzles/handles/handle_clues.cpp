// The two clues of the hall for the button panel and the handle plate: the
// line poster ("f1" m4) shows the first half of the panel's order; the
// figure painting ("f1" m2) shows the plate's dials, and its figure, tapped,
// shows the way back through the panel.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

class LinePoster final : public GameClip {
public:
    explicit LinePoster(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { stop(); });
        clueFrame(2, &V::line_seen);
        onFrame(3, [this] { stop(); });
    }
};

class FigurePainting final : public GameClip {
public:
    explicit FigurePainting(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { stop(); });
        onFrame(2, [this] {
            stop();
            flags().knife_seen = true;
            if (restore({{&V::king_clicked, 3}})) return;
            clickOnce("w1", &V::king_clicked, [this] { gotoAndStop(3); });
        });
        onFrame(3, [this] {
            stop();
            flags().knife_seen = true;
            flags().SES_seen = true;
        });
    }
};

}  // namespace

void registerHandleClues(rt::ClassRegistry& puzzles) {
    puzzles.bind<LinePoster>("Symbol24_673");
    puzzles.bind<FigurePainting>("Symbol25_674");
}

}  // namespace game
