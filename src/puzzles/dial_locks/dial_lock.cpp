/*
 * The constructor ties the stages of the lock to frame numbers from the member data, and control
 * then moves by frame changes. Once the opened flag is set, the closed and dial frames lead
 * straight to rest. The member is kept by reference, so it must outlive the lock.
 */
#include "puzzles/dial_locks/dial_lock.h"

#include "puzzles/common/dial_turn.h"

namespace game {
namespace {

constexpr const char* kTurnHandler = "turnDial";

}  // namespace

DialLock::DialLock(const rt::ClipInit& init, const DialLockMember& member)
    : GameClip(init), member_(member), marker_(*this, member.clue) {
    const DialLockFrames& f = member_.frames;
    if (f.closed > 0) onFrame(f.closed, [this] { showClosed(); });
    onFrame(f.dials, [this] { showDials(); });
    lockSpan({.lockAt = f.lockOn, .unlockAt = f.lockOff});
    onFrame(f.rest, [this] { showRest(); });
}

bool DialLock::dialsOnTarget() const {
    // Targets count from 0 and dials from d1: a first target of 4 asks for d1 on frame 4. A
    // missing dial keeps the lock shut.
    for (std::size_t k = 0; k < member_.targets.size(); ++k) {
        const rt::Clip* dial = child("d", static_cast<int>(k) + 1);
        if (!dial || dial->currentFrame() != member_.targets[k]) return false;
    }
    return true;
}

void DialLock::showClosed() {
    stop();
    if (flags().*member_.opened) {
        gotoAndStop(member_.frames.rest);
        return;
    }
    if (!member_.cover) return;
    clickOnce("w1", [this] { gotoAndStop(member_.frames.dials); }, "w1_clk");
}

void DialLock::showDials() {
    stop();
    marker_.show();
    if (member_.unlockOnDials) game().unlockInput();
    if (flags().*member_.opened) {
        gotoAndStop(member_.frames.rest);
        return;
    }
    armDials();
    if (member_.armExtras) member_.armExtras(*this);
}

void DialLock::armDials() {
    for (std::size_t k = 0; k < member_.targets.size(); ++k) {
        rt::Clip* dial = child("d", static_cast<int>(k) + 1);
        if (!dial) continue;
        dial->arm(rt::PointerEvent::Click, kTurnHandler, [this, dial](const rt::PointerInfo&) { turn(*dial); });
    }
}

void DialLock::turn(rt::Clip& dial) {
    turnToNextFrame(dial);
    // Tested only on a tap: dials that already match when the last clue is found open nothing
    // until one is turned away and back.
    if (dialsOnTarget() && marker_.admits()) open();
}

void DialLock::open() {
    // Set before the animation starts, so a lock shown afresh midway goes to its rest frame.
    flags().*member_.opened = true;
    if (member_.onOpen) member_.onOpen(game());
    for (std::size_t k = 0; k < member_.targets.size(); ++k) {
        if (rt::Clip* dial = child("d", static_cast<int>(k) + 1)) {
            dial->buttonMode = false;
            dial->off(rt::PointerEvent::Click, kTurnHandler);
        }
    }
    gotoAndPlay(member_.frames.openFrom);
}

void DialLock::showRest() {
    stop();
    pickUpAll(member_.rewards);
    if (member_.setAtRest) flags().*member_.setAtRest = true;
}

}  // namespace game
