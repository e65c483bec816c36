#pragma once
// A demonstration: the puzzle shows its buttons one after the other (each
// plays from its frame 2) while input is locked, then arms them for the
// player. The lock is taken when the demonstration starts and released only
// when the buttons are armed; a back spot stays inert all that time.
//
// The owner's cue `cue` says "Watch" from the start and "Your turn" once the
// buttons answer. A tap made meanwhile reaches nothing: it gets the game's
// refusal and the cue pulses, to say it was held. The owner's `replay_btn` plays the show again once it has
// played, after the owner has cleared what the player had entered.

#include <functional>

#include "runtime/clip.h"
#include "runtime/pointer_event.h"
#include "runtime/timer_id.h"

namespace game {

// Plain values only (names as literals), so a plan written in place as a
// braced temporary copies safely.
struct DemonstrationPlan {
    double firstDelayMs = 0;  // from the start to the first step
    double stepMs = 0;        // between two steps
    int first = 1;            // the steps show stem+first ... stem+last
    int last = 0;
    const char* stem = "m";
    const char* backSpot = nullptr;  // inert while the demonstration runs (none: null)
    bool backSpotOnParent = false;  // the back spot is the owner's parent's (a view inside a close-up)
};

class Demonstration {
public:
    static constexpr double kHeldPulseSeconds = 0.3;
    static constexpr float kHeldPulseScale = 1.2f;

    // `armButtons` hands the buttons to the player when the show ends;
    // `clearEntry` forgets the player's entry before a replay.
    Demonstration(rt::Clip& owner, DemonstrationPlan plan, std::function<void()> armButtons,
                  std::function<void()> clearEntry);

    // Input lock on now; the first step after the first delay. A new start
    // begins again from the first step.
    void start();
    // The same, showing stem+first ... stem+last this time: a later part of
    // the row, for puzzles that show it in stages.
    void start(int first, int last);
    // The same, with another wait before the first step.
    void startAfter(double firstDelayMs);
    bool running() const { return running_; }

private:
    void step();
    void finish();
    void backSpotReacts(bool reacts) const;
    void heldTap(const rt::PointerInfo& tap);
    void replay();

    rt::Clip& owner_;
    DemonstrationPlan plan_;
    std::function<void()> armButtons_;
    std::function<void()> clearEntry_;
    int next_ = 0;
    bool running_ = false;
    rt::TimerId pending_{};
};

}  // namespace game
