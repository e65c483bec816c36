#pragma once
// What a player relies on, checked after every step of random play: the
// held list holds real items, each once; no stack count is negative; the
// input lock does not stay on while nothing animates; the program does not
// end unless the player asked it to (the exit dialog, a key at start-up).

#include <string>

#include "driver/headless_game.h"

namespace driver {

// The input lock may stay on this long, in virtual time, with no animation.
constexpr double kMaxStillLockMs = 5000;

// What no longer holds, and a script line that shows it when the steps are
// played again.
struct Breach {
    std::string problem;  // "" while everything holds
    std::string check;
};

class PlayInvariants {
public:
    // Call before a step: notes whether the player could ask to end now.
    void beforeStep(HeadlessGame& game);
    // Call after a step.
    Breach afterStep(HeadlessGame& game);

private:
    Breach heldListBreach(HeadlessGame& game) const;
    Breach stackCountBreach(HeadlessGame& game) const;
    Breach lockBreach(HeadlessGame& game);

    bool endAllowed_ = false;
    double stepStart_ = 0;
    double stillLockMs_ = 0;
};

}  // namespace driver
