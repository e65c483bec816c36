// The seven dial locks of the house, each bound to its art symbol.

#include <functional>

#include "puzzles/dial_locks/dial_lock_members.h"
#include "puzzles/dial_locks/four_digit_lock.h"
#include "puzzles/registry.h"

namespace game {
namespace {

constexpr DialLockClass kDialLocks[] = {
    {"Symbol83_739", &kBookShelfLock}, {"Symbol53_662", &kWordLock},  {"Symbol74_793", &kMapLock},
    {"Symbol16_197", &kThreeDigitLock}, {"Symbol187_1046", &kCupsLock}, {"Symbol131_820", &kFiveDialLock},
};

}  // namespace

void registerDialLocks(rt::ClassRegistry& puzzles) {
    for (const DialLockClass& lock : kDialLocks) puzzles.bind<DialLock>(lock.linkage, std::cref(*lock.member));
    puzzles.bind<FourDigitLock>("Symbol149copy_940");
}

}  // namespace game
