// A panel of one tap sequence on three frames: 1 closed (or its look in a
// nested room view), 2 the panel, 3 the reward.

#include <functional>

#include "kit/game_clip.h"
#include "puzzles/common/tap_sequence.h"
#include "puzzles/registry.h"

namespace game {
namespace {

struct TapPanelMember {
    TapSequenceMember sequence;
    bool cover;  // frame 1's w1 opens the panel
    Rewards rewards = {};
};

class TapPanel final : public GameClip {
public:
    static constexpr int kPanelFrame = 2;
    static constexpr int kRewardFrame = 3;

    TapPanel(const rt::ClipInit& init, const TapPanelMember& member);

private:
    void showClosed();
    void showPanel();

    const TapPanelMember& member_;
    TapSequence sequence_;
};

using V = MyVar;

// Nine buttons three by three, numbered row by row: the path goes down,
// right, up, right, down two and back along the bottom row.
const TapPanelMember kThornPanel{
    .sequence = {9, "m1m4m5m2m3m6m9m8m7", {&V::thorn_seen}, &V::thorn_used},
    .cover = true,
    .rewards = {.items = {{"sk", &V::green_taken, Item::Green}, {"sk1", &V::violet_taken, Item::Violet}}},
};

const TapPanelMember kMazePanel{
    .sequence = {4, "m1m3m4m3m1m2m1m3m1", {&V::maze_seen}, &V::maze_used},
    .cover = false,
    .rewards = {.items = {{"sk", &V::purple_taken, Item::Purple}}},
};

TapPanel::TapPanel(const rt::ClipInit& init, const TapPanelMember& member)
    : GameClip(init), member_(member), sequence_(*this, member.sequence, [this] { gotoAndStop(kRewardFrame); }) {
    onFrame(1, [this] { showClosed(); });
    onFrame(kPanelFrame, [this] { showPanel(); });
    onFrame(kRewardFrame, [this] {
        stop();
        pickUpAll(member_.rewards);
    });
}

void TapPanel::showClosed() {
    stop();
    if (flags().*member_.sequence.solved) {
        gotoAndStop(kRewardFrame);
        return;
    }
    if (!member_.cover) return;
    clickOnce("w1", [this] { gotoAndStop(kPanelFrame); }, "w1_clk");
}

void TapPanel::showPanel() {
    stop();
    sequence_.reset();
    if (flags().*member_.sequence.solved)
        gotoAndStop(kRewardFrame);
    else
        sequence_.armButtons();
}

}  // namespace

void registerTapPanels(rt::ClassRegistry& puzzles) {
    puzzles.bind<TapPanel>("Symbol192_831", std::cref(kThornPanel));
    puzzles.bind<TapPanel>("Symbol194_807", std::cref(kMazePanel));
}

}  // namespace game
