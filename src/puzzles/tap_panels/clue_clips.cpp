// The clips that show the three panels' clues, and the thorn panel's
// hotspot, whose room look follows the panel.

#include "puzzles/registry.h"
#include "runtime/clip.h"
#include "shell/game_context.h"
#include "shell/patterns.h"

namespace game {
namespace {

// Hotspot m8 of "f5": the thorn picture behind the swing; its close-up
// (frame 5) is the thorn clue.
class ThornClue : public rt::Clip {
public:
    static constexpr int kCloseUp = 5;
    explicit ThornClue(const rt::ClipInit& init);
};

// Hotspot m4 of "f3": its close-up (frame 2) is the maze clue.
class MazeClue : public rt::Clip {
public:
    explicit MazeClue(const rt::ClipInit& init);
};

// The paper in the examine panel: w1 unfolds it, and the unfolded paper is
// the order clue.
class OrderClue : public rt::Clip {
public:
    explicit OrderClue(const rt::ClipInit& init);
};

// Hotspot m2 of "f3", holding the thorn panel; frame 3 is its look once the
// panel is solved.
class ThornPanelSpot : public rt::Clip {
public:
    explicit ThornPanelSpot(const rt::ClipInit& init);
};

using V = MyVar;

ThornClue::ThornClue(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] { restoreFromFlags(*this, {{&V::wheel_clicked, 4}, {&V::swing_moved, 2}}); });
    for (int look = 2; look <= 4; ++look) frameAction(look, [this] { stop(); });
    frameAction(kCloseUp, [this] {
        stop();
        vars(*this).thorn_seen = true;
    });
}

MazeClue::MazeClue(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] { stop(); });
    frameAction(2, [this] {
        stop();
        vars(*this).maze_seen = true;
    });
    frameAction(3, [this] { stop(); });
}

OrderClue::OrderClue(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        restoreOrArm(*this, {{&V::paper_clicked1, FrameRef::last()}}, [this] {
            clickOnce(*this, "w1", "w1_clk", [this] {
                vars(*this).paper_clicked1 = true;
                gotoAndStop(2);
            });
        });
    });
    frameAction(2, [this] {
        stop();
        vars(*this).order_seen = true;
    });
}

ThornPanelSpot::ThornPanelSpot(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] { restoreFromFlags(*this, {{&V::thorn_used, 3}}); });
    frameAction(2, [this] { stop(); });
    frameAction(3, [this] { stop(); });
}

}  // namespace

void registerClueClips(PuzzleRegistry& puzzles) {
    puzzles.bind<ThornClue>("Symbol178_1035");
    puzzles.bind<MazeClue>("Symbol95_871");
    puzzles.bind<OrderClue>("assdfrsdf_240");
    puzzles.bind<ThornPanelSpot>("Symbol88_830");
}

}  // namespace game
