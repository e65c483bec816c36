#include "puzzles/dial_locks/four_digit_lock.h"

#include "puzzles/dial_locks/dial_lock_members.h"
#include "shell/game_root.h"

namespace game {

// Once the leaves are fixed the ornament opens straight on the lock.
FourDigitLock::FourDigitLock(const rt::ClipInit& init) : DialLock(init, kFourDigitLock) {
    frameAction(1, [this] {
        stop();
        if (vars(*this).leaf_fixed) gotoAndStop("s1");
    });
}

}  // namespace game
