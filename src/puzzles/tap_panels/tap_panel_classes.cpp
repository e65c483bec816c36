// The tap-sequence panels and their clue clips, bound to their art.

#include <functional>

#include "puzzles/registry.h"
#include "puzzles/tap_panels/clue_clips.h"
#include "puzzles/tap_panels/order_panel.h"
#include "puzzles/tap_panels/tap_panel.h"

namespace game {

void registerTapPanels(PuzzleRegistry& puzzles) {
    puzzles.bind<TapPanel>("Symbol192_831", std::cref(kThornPanel));
    puzzles.bind<TapPanel>("Symbol194_807", std::cref(kMazePanel));
    puzzles.bind<OrderPanel>("Symbol98_723");
    puzzles.bind<ThornClue>("Symbol178_1035");
    puzzles.bind<MazeClue>("Symbol95_871");
    puzzles.bind<OrderClue>("assdfrsdf_240");
    puzzles.bind<ThornPanelSpot>("Symbol88_830");
}

}  // namespace game
