#include "puzzles/dial_locks/four_digit_lock.h"

#include "puzzles/dial_locks/dial_lock_members.h"

namespace game {

// Frames: 1 shut, 2 the leaf board, 3..13 the repair (input held), then the
// lock's own frames from "s1".
FourDigitLock::FourDigitLock(const rt::ClipInit& init) : DialLock(init, kFourDigitLock), leaves_(*this) {
    onFrame(1, [this] { shown(); });
    onFrame(2, [this] { board(); });
    lockSpan({.lockAt = 3, .unlockAt = 13});
}

// Once the leaves are fixed the ornament opens straight on the lock; the
// board opens once both statues are set.
void FourDigitLock::shown() {
    stop();
    if (flags().leaf_fixed)
        gotoAndStop("s1");
    else if (flags().statue_used1 && flags().statue_used2)
        gotoAndStop(2);
}

void FourDigitLock::board() {
    stop();
    if (flags().leaf_fixed)
        gotoAndStop("s1");
    else
        leaves_.setUp();
}

}  // namespace game
