#pragma once
// The ornament of close-up m4 of "f4": the leaf board on its first frames,
// then, from "s1", the four-digit dial lock and its reward.

#include "puzzles/dial_locks/dial_lock.h"

namespace game {

class FourDigitLock : public DialLock {
public:
    explicit FourDigitLock(const rt::ClipInit& init);
};

}  // namespace game
