#pragma once
// The ornament of close-up m4 of "f4": shut until both statues are set, then
// the leaf board (frame 2) and its repair (3..13), then, from "s1", the
// four-digit dial lock and its reward.

#include "puzzles/dial_locks/dial_lock.h"
#include "puzzles/leaf_board/leaf_board.h"

namespace game {

class FourDigitLock : public DialLock {
public:
    explicit FourDigitLock(const rt::ClipInit& init);

private:
    void shown();
    void board();

    LeafBoard leaves_;
};

}  // namespace game
