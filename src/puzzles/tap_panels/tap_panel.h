#pragma once
// A panel of one tap sequence on three frames: 1 closed (or its look in a
// nested room view), 2 the panel, 3 the reward.

#include "shell/patterns.h"
#include "puzzles/common/tap_sequence.h"

namespace game {

struct TapPanelMember {
    TapSequenceMember sequence;
    bool cover;  // frame 1's w1 opens the panel
    Rewards rewards = {};
};

extern const TapPanelMember kThornPanel;
extern const TapPanelMember kMazePanel;

class TapPanel : public rt::Clip {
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

}  // namespace game
