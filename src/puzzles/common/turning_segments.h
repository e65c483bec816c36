#pragma once
// Segments d1..dN of a clip that the player turns by tapping. A tap plays
// the segment's turning animation (from its frame 2) and locks input; after
// a delay input is released and the owner's check judges the segments, so
// one tap is judged at a time. The delay belongs to the game root, so the
// lock is released even if the owner is discarded meanwhile; the check then
// does not run.

#include <functional>
#include <vector>

#include "runtime/clip.h"

namespace game {

class TurningSegments {
public:
    TurningSegments(rt::Clip& owner, int count, double checkDelayMs, std::function<void()> check);

    // Every segment clickable, out of the focus order.
    void arm();
    // Every segment dead: no hand cursor, no handler.
    void disarm();
    // Segment k shows frames[k - 1], for every k.
    bool showFrames(const std::vector<int>& frames) const;

private:
    void turn(rt::Clip& segment);

    rt::Clip& owner_;
    int count_;
    double checkDelayMs_;
    std::function<void()> check_;
};

}  // namespace game
