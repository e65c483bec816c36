#include "puzzles/tap_panels/clue_clips.h"

#include "shell/game_root.h"
#include "shell/patterns.h"

namespace game {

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

}  // namespace game
