#include "puzzles/dial_locks/dial_lock_classes.h"

#include "puzzles/dial_locks/dial_lock_members.h"
#include "puzzles/dial_locks/four_digit_lock.h"

namespace game {
namespace {

constexpr DialLockClass kDialLocks[] = {
    {"Symbol83_739", &kBookShelfLock}, {"Symbol53_662", &kWordLock},  {"Symbol74_793", &kMapLock},
    {"Symbol16_197", &kThreeDigitLock}, {"Symbol187_1046", &kCupsLock},
};

}  // namespace

void registerDialLockClasses(rt::ClassRegistry& classes) {
    for (const DialLockClass& lock : kDialLocks) {
        const DialLockMember* member = lock.member;
        classes.bind(lock.linkage, [member](const rt::ClipInit& init) { return std::make_shared<DialLock>(init, *member); });
    }
    classes.bind<FourDigitLock>("Symbol149copy_940");
}

}  // namespace game
