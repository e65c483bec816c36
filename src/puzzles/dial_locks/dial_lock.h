#pragma once
// A lock of dials d1..dN: each tap shows a dial's next frame, from the last
// round to the first; the lock opens
// when every dial shows its target frame and every clue flag is set. One
// class serves every dial lock of the house; a member is its data.

#include <vector>

#include "kit/game_clip.h"
#include "puzzles/common/clue_marker.h"

namespace game {

class GameContext;

struct DialLockFrames {
    int closed = 1;    // the closed lock; 0 when there is none
    int dials = 2;     // the dials are shown
    int openFrom = 3;  // the opening animation plays on from here
    int lockOn = 3;
    int lockOff = 12;
    int rest = 13;     // the open lock with its reward
};

struct DialLockMember {
    std::vector<int> targets = {};  // target frame of d1, d2, ...
    std::vector<Flag> clue = {};    // all must be set before the lock opens; the marker hh tells
    Flag opened = nullptr;
    DialLockFrames frames = {};
    bool cover = true;               // the closed frame's w1 shows the dials
    bool unlockOnDials = false;      // the dial frame releases the input lock
    Rewards rewards = {};
    Flag setAtRest = nullptr;        // a clue this lock gives on its rest frame
    void (*onOpen)(const GameContext&) = nullptr; // runs before the dials go dead
    void (*armExtras)(rt::Clip& lock) = nullptr;  // more spots of the dial frame
};

class DialLock : public GameClip {
public:
    DialLock(const rt::ClipInit& init, const DialLockMember& member);

    bool dialsOnTarget() const;

private:
    void showClosed();
    void showDials();
    void showRest();
    void armDials();
    void turn(rt::Clip& dial);
    void open();

    const DialLockMember& member_;
    ClueMarker marker_;
};

}  // namespace game
