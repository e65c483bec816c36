#include "puzzles/tap_panels/tap_panel_classes.h"

#include "puzzles/tap_panels/clue_clips.h"
#include "puzzles/tap_panels/order_panel.h"
#include "puzzles/tap_panels/tap_panel.h"

namespace game {

void registerTapPanelClasses(rt::ClassRegistry& classes) {
    classes.bind("Symbol192_831", [](const rt::ClipInit& init) { return std::make_shared<TapPanel>(init, kThornPanel); });
    classes.bind("Symbol194_807", [](const rt::ClipInit& init) { return std::make_shared<TapPanel>(init, kMazePanel); });
    classes.bind<OrderPanel>("Symbol98_723");
    classes.bind<ThornClue>("Symbol178_1035");
    classes.bind<MazeClue>("Symbol95_871");
    classes.bind<OrderClue>("assdfrsdf_240");
    classes.bind<ThornPanelSpot>("Symbol88_830");
}

}  // namespace game
