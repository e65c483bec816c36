// The order panel behind the stone socket: the stone goes in (w1), the
// panel opens (w2), and its four buttons take the order the paper shows.
// While the panel is open it has its own back spot dd instead of the nested
// room view's dd_btn.

#include "kit/game_clip.h"
#include "puzzles/common/tap_sequence.h"
#include "puzzles/common/way_in.h"
#include "puzzles/registry.h"

namespace game {
namespace {

class OrderPanel final : public GameClip {
public:
    explicit OrderPanel(const rt::ClipInit& init);

private:
    // A click on `spot` disarms it and shows the frame labelled `label`.
    void showOnClick(const char* spot, const char* handler, const char* label);
    void showSocket();
    void showClosedPanel();
    void showPanel();
    void solved();

    TapSequence sequence_;
};

using V = MyVar;

const Rewards kOrderRewards{.items = {{"sk", &V::greencube_taken, Item::GreenCube}, {"sk1", &V::bluewheel_taken, Item::BlueWheel}}};

const TapSequenceMember kOrderSequence{4, "m3m1m4m4m2m3m3", {&V::order_seen}, &V::order_used};

// Frames: 1 the socket, 2..8 the stone goes in (input held), "s1" the closed
// panel, "s2" the buttons, "s3"..18 the panel opens (input held), "s4" the reward.
OrderPanel::OrderPanel(const rt::ClipInit& init)
    : GameClip(init), sequence_(*this, kOrderSequence, [this] { solved(); }) {
    onFrame(1, [this] { showSocket(); });
    lockSpan({.lockAt = 2, .unlockAt = 8});
    onFrame("s1", [this] { showClosedPanel(); });
    onFrame("s2", [this] { showPanel(); });
    lockSpan({.lockAt = "s3", .unlockAt = 18});
    onFrame(18, [this] { showHolderBack(*this, true); });
    onFrame("s4", [this] {
        stop();
        pickUpAll(kOrderRewards);
    });
}

void OrderPanel::showOnClick(const char* spot, const char* handler, const char* label) {
    clickOnce(spot, [this, label] { gotoAndStop(label); }, handler);
}

void OrderPanel::showSocket() {
    if (restore({{&V::order_used, "s4"}, {&V::stone_hitted, "s1"}})) return;
    useItem("w1", Item::Stone, {&V::stone_hitted});
}

void OrderPanel::showClosedPanel() {
    stop();
    showHolderBack(*this, true);
    showOnClick("w2", "w2_clk", "s2");
}

void OrderPanel::showPanel() {
    stop();
    sequence_.reset();
    if (flags().order_used) {
        gotoAndStop("s4");
        return;
    }
    sequence_.armButtons();
    showHolderBack(*this, false);
    showOnClick("dd", "dd_clk", "s1");
}

void OrderPanel::solved() {
    game().spend(Item::Paper);
    gotoAndPlay("s3");
}

}  // namespace

void registerOrderPanel(rt::ClassRegistry& puzzles) { puzzles.bind<OrderPanel>("Symbol98_723"); }

}  // namespace game
