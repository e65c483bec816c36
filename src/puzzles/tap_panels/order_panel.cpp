// The order panel behind the stone socket: the stone goes in (w1), the
// panel opens (w2), and its four buttons take the order the paper shows.
// While the panel is open it has its own back spot dd instead of the nested
// room view's dd_btn.

#include "puzzles/common/tap_sequence.h"
#include "puzzles/common/way_in.h"
#include "puzzles/registry.h"
#include "shell/game_context.h"
#include "shell/patterns.h"

namespace game {
namespace {

class OrderPanel : public rt::Clip {
public:
    explicit OrderPanel(const rt::ClipInit& init);

private:
    void showSocket();
    void showClosedPanel();
    void showPanel();
    void solved();

    TapSequence sequence_;
};

using V = MyVar;

const Rewards kOrderRewards{.items = {{"sk", &V::greencube_taken, Item::GreenCube}, {"sk1", &V::bluewheel_taken, Item::BlueWheel}}};

// A click on `spot` detaches itself and shows `label` of `panel`.
void showOnClick(rt::Clip& panel, const char* spotName, const char* handler, const char* label) {
    clickOnce(panel, spotName, handler, [&panel, label] { panel.gotoAndStop(label); });
}

const TapSequenceMember kOrderSequence{4, "m3m1m4m4m2m3m3", {&V::order_seen}, &V::order_used};

OrderPanel::OrderPanel(const rt::ClipInit& init) : Clip(init), sequence_(*this, kOrderSequence, [this] { solved(); }) {
    frameAction(1, [this] { showSocket(); });
    frameAction(2, [this] { lockInput(*this); });
    frameAction(8, [this] { unlockInput(*this); });
    frameAction("s1", [this] { showClosedPanel(); });
    frameAction("s2", [this] { showPanel(); });
    frameAction("s3", [this] { lockInput(*this); });
    frameAction(18, [this] {
        unlockInput(*this);
        showHolderBack(*this, true);
    });
    frameAction("s4", [this] {
        stop();
        restoreRewards(*this, kOrderRewards);
    });
}

void OrderPanel::showSocket() {
    if (restoreFromFlags(*this, {{&V::order_used, "s4"}, {&V::stone_hitted, "s1"}})) return;
    useSpot(*this, "w1", Item::Stone, {&V::stone_hitted});
}

void OrderPanel::showClosedPanel() {
    stop();
    showHolderBack(*this, true);
    showOnClick(*this, "w2", "w2_clk", "s2");
}

void OrderPanel::showPanel() {
    stop();
    sequence_.reset();
    if (vars(*this).order_used) {
        gotoAndStop("s4");
        return;
    }
    sequence_.armButtons();
    showHolderBack(*this, false);
    showOnClick(*this, "dd", "dd_clk", "s1");
}

void OrderPanel::solved() {
    GameContext::of(*this).spend(Item::Paper);
    gotoAndPlay("s3");
}

}  // namespace

void registerOrderPanel(PuzzleRegistry& puzzles) { puzzles.bind<OrderPanel>("Symbol98_723"); }

}  // namespace game
