#pragma once
// The tap-sequence mechanism of a panel of buttons m1..mN: every tap appends
// the button's name to the record `str` and squeezes the button (input
// locked for the first 0.1 s); when it has sprung back, the whole record is
// compared with the solution `str1`. A record as long as the solution but
// wrong is refused (kit/refusal.h) and starts again empty, and so does the
// right record made before the clue (the marker tells why). Button names
// are all as long ("m1".."m9"), so the record's length counts the taps.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/patterns.h"
#include "puzzles/common/clue_marker.h"
#include "runtime/clip.h"
#include "runtime/filter.h"

namespace game {

class Demonstration;

struct TapSequenceMember {
    int buttons;
    const char* solution;
    std::vector<Flag> clues;  // all must be set for the solution to count; the marker hh tells
    Flag solved;
    bool playsButton = true;           // a tap plays the button from its frame 2
    std::optional<rt::Filter> glow{};  // put on a tapped button for good
};

class TapSequence {
public:
    static constexpr double kSqueezeSeconds = 0.1;
    static constexpr float kSqueezeScale = 0.8f;

    // `solvedStep` runs after the solved flag is set by a correct entry.
    TapSequence(rt::Clip& panel, const TapSequenceMember& member, std::function<void()> solvedStep);

    // The panel frame is shown or its entry begins again: an empty record, no
    // button marked by the glow; the marker hh tells the clues.
    void reset();
    void armButtons();
    // While `shown` runs, the end of a squeeze leaves the input lock on.
    void holdLockDuring(const Demonstration& shown) { demonstration_ = &shown; }
    // The owner judges the record itself after each tap, in place of the
    // member's one solution and solved flag (a record of several stages).
    void judgeWith(std::function<void()> judge) { judge_ = std::move(judge); }

    std::string str;   // entered so far
    std::string str1;  // the solution

private:
    void tap(rt::Clip& button);
    void releaseLock();
    void check();
    // An empty record, no button marked by the glow.
    void startAgain();

    rt::Clip& panel_;
    const TapSequenceMember& member_;
    std::function<void()> solvedStep_;
    ClueMarker marker_;
    const Demonstration* demonstration_ = nullptr;
    std::function<void()> judge_;
};

}  // namespace game
