#pragma once
// The order panel behind the stone socket: the stone goes in (w1), the
// panel opens (w2), and its four buttons take the order the paper shows.
// While the panel is open it has its own back spot dd instead of the nested
// room view's dd_btn.

#include "shell/patterns.h"
#include "puzzles/common/tap_sequence.h"

namespace game {

extern const TapSequenceMember kOrderSequence;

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

}  // namespace game
