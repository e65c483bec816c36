// The clips that show the three panels' clues, and the thorn panel's
// hotspot, whose room look follows the panel.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

// Hotspot m8 of "f5": the thorn picture behind the swing; its close-up
// (frame 5) is the thorn clue.
class ThornClue final : public GameClip {
public:
    static constexpr int kCloseUp = 5;
    explicit ThornClue(const rt::ClipInit& init);
};

// Hotspot m4 of "f3": its close-up (frame 2) is the maze clue.
class MazeClue final : public GameClip {
public:
    explicit MazeClue(const rt::ClipInit& init);
};

// The paper in the examine panel: w1 unfolds it, and the unfolded paper is
// the order clue.
class OrderClue final : public GameClip {
public:
    explicit OrderClue(const rt::ClipInit& init);
};

// Hotspot m2 of "f3", holding the thorn panel; frame 3 is its look once the
// panel is solved.
class ThornPanelSpot final : public GameClip {
public:
    explicit ThornPanelSpot(const rt::ClipInit& init);
};

using V = MyVar;

ThornClue::ThornClue(const rt::ClipInit& init) : GameClip(init) {
    onFrame(1, [this] { restore({{&V::wheel_clicked, 4}, {&V::swing_moved, 2}}); });
    stopOn({2, 3, 4});
    clueFrame(kCloseUp, &V::thorn_seen);
}

MazeClue::MazeClue(const rt::ClipInit& init) : GameClip(init) {
    stopOn({1});
    clueFrame(2, &V::maze_seen);
    stopOn({3});
}

OrderClue::OrderClue(const rt::ClipInit& init) : GameClip(init) {
    onFrame(1, [this] {
        restoreOrArm({{&V::paper_clicked1, FrameRef::last()}},
                     [this] { clickOnce("w1", &V::paper_clicked1, [this] { gotoAndStop(2); }, "w1_clk"); });
    });
    clueFrame(2, &V::order_seen);
}

ThornPanelSpot::ThornPanelSpot(const rt::ClipInit& init) : GameClip(init) {
    onFrame(1, [this] { restore({{&V::thorn_used, 3}}); });
    stopOn({2, 3});
}

}  // namespace

void registerClueClips(rt::ClassRegistry& puzzles) {
    puzzles.bind<ThornClue>("Symbol178_1035");
    puzzles.bind<MazeClue>("Symbol95_871");
    puzzles.bind<OrderClue>("assdfrsdf_240");
    puzzles.bind<ThornPanelSpot>("Symbol88_830");
}

}  // namespace game
