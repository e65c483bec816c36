#pragma once
// The play clock, the countdown and the score. Both are 1000 ms intervals of
// the root; a tick counts only while a game runs unheld (not paused by the
// sound panel, not in the background, not offline, not opening the
// walkthrough video), and the play clock also not during the level-complete
// advert frames of `nMc`.

#include <cstdint>
#include <functional>
#include <limits>

#include "runtime/timer_id.h"
#include "shell/screen.h"
#include "state/game_fields.h"

namespace game {

class PlayClock {
public:
    static constexpr double kTickMs = 1000;
    static constexpr int kCountdownStart = 480;
    static constexpr int kPointsPerSecond = 7;
    // The clock stops counting here (over nine years of play), where the
    // score, 7 a second, still fits its 32 bits.
    static constexpr std::int32_t kMaxCountedSeconds = std::numeric_limits<std::int32_t>::max() / kPointsPerSecond;
    static constexpr std::int32_t kMaxScore = kMaxCountedSeconds * kPointsPerSecond;

    // `playRuns` says whether a game runs unheld, so that a second counts.
    PlayClock(const Screen& screen, GameFields& fields, std::function<bool()> playRuns)
        : screen_(screen), fields_(fields), playRuns_(std::move(playRuns)) {}

    // First-room set-up: shows min:sec and starts the play clock (one at most).
    void startPlayClock();
    // The countdown from 480 with its interval.
    void startCountdownAfresh();
    // The countdown's interval, continuing from the current `timeCnt`.
    void startCountdown();

    void stopPlayClock();
    void stopCountdown();
    void stopClocks();

    bool playClockRunning() const;
    bool countdownRunning() const;

private:
    // One second of each, as the intervals run them.
    void countPlaySecond();
    void countDown();
    bool secondsCount() const;
    bool finalAdvertShowing() const;
    void showClockText();
    void showCountdown();

    const Screen& screen_;
    GameFields& fields_;
    std::function<bool()> playRuns_;
    rt::TimerId playTimer_;
    rt::TimerId countdownTimer_;
};

}  // namespace game
