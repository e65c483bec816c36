#pragma once
// The seven dial locks of the house, as data for the one dial-lock class.

#include "puzzles/dial_locks/dial_lock.h"

namespace game {

struct DialLockClass {
    const char* linkage;
    const DialLockMember* member;
};

extern const DialLockMember kBookShelfLock;
extern const DialLockMember kWordLock;
extern const DialLockMember kMapLock;
extern const DialLockMember kThreeDigitLock;
extern const DialLockMember kFiveDialLock;
extern const DialLockMember kFourDigitLock;
extern const DialLockMember kCupsLock;

}  // namespace game
