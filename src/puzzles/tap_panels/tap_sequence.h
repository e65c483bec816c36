#pragma once
// The tap-sequence mechanism of a panel of buttons m1..mN: every tap appends
// the button's name to the record `str`; a short squeeze of the button later
// the whole record is compared with the solution `str1`. The record is never
// shortened, so one wrong tap spoils it until the panel is shown again.

#include <functional>
#include <string>

#include "runtime/clip.h"
#include "shell/patterns.h"

namespace game {

struct TapSequenceMember {
    int buttons;
    const char* solution;
    Flag clue;
    Flag solved;
};

class TapSequence {
public:
    static constexpr double kSqueezeSeconds = 0.1;
    static constexpr float kSqueezeScale = 0.8f;

    // `solvedStep` runs after the solved flag is set by a correct entry.
    TapSequence(rt::Clip& panel, const TapSequenceMember& member, std::function<void()> solvedStep);

    // The panel frame is shown: an empty record; the marker hh shows the clue.
    void reset();
    void armButtons();

    std::string str;   // entered so far
    std::string str1;  // the solution

private:
    void tap(rt::Clip& button);
    void check();

    rt::Clip& panel_;
    const TapSequenceMember& member_;
    std::function<void()> solvedStep_;
};

}  // namespace game
