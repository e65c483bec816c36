/*
 * Counts play time, score and a countdown on two repeating timers of the root clip. The timers
 * keep running while the game is held: each tick asks whether seconds count and otherwise does
 * nothing, so a hold needs no stop or restart. Starting a clock that already runs adds no second
 * timer.
 */
#include "clock/play_clock.h"

#include <cmath>
#include <string>

#include "clock/clock_text.h"

namespace game {

void PlayClock::startPlayClock() {
    showClockText();
    if (!playClockRunning()) playTimer_ = screen_.root().every(kTickMs, [this] { countPlaySecond(); });
}

// The value is reset even when the interval already runs; that interval then carries on from 480.
void PlayClock::startCountdownAfresh() {
    fields_.timeCnt = kCountdownStart;
    startCountdown();
}

void PlayClock::startCountdown() {
    if (!countdownRunning()) countdownTimer_ = screen_.root().every(kTickMs, [this] { countDown(); });
}

void PlayClock::stopPlayClock() {
    screen_.root().cancel(playTimer_);
    playTimer_ = {};
}

void PlayClock::stopCountdown() {
    screen_.root().cancel(countdownTimer_);
    countdownTimer_ = {};
}

void PlayClock::stopClocks() {
    stopPlayClock();
    stopCountdown();
}

// A kept id can outlast its timer, so the stage is asked whether it is still pending.
bool PlayClock::playClockRunning() const { return playTimer_ && screen_.stage().timerPending(playTimer_); }

bool PlayClock::countdownRunning() const { return countdownTimer_ && screen_.stage().timerPending(countdownTimer_); }

// The design's gametimer.
void PlayClock::countPlaySecond() {
    if (!secondsCount() || finalAdvertShowing()) return;
    // The limit is 2147483647 / 7 = 306783378 seconds; from there on neither time nor score
    // changes.
    if (fields_.timerunss < 0 || fields_.timerunss >= kMaxCountedSeconds) return;
    ++fields_.timerunss;
    // Minutes are not split into hours: 3661 seconds give "61" and "01".
    fields_.min = twoDigits(fields_.timerunss / 60);
    fields_.sec = twoDigits(fields_.timerunss % 60);
    // Tested before adding, so the sum cannot overflow. A score outside the range stays as it is
    // while the time still counts.
    if (fields_.score >= 0 && fields_.score <= kMaxScore - kPointsPerSecond) fields_.score += kPointsPerSecond;
    showClockText();
}

// The design's timerFun.
void PlayClock::countDown() {
    if (!secondsCount()) return;
    // Written as a negation so that a NaN, which fails every comparison, would be reset too.
    if (!(fields_.timeCnt <= kCountdownStart)) fields_.timeCnt = kCountdownStart;  // past its start: only a damaged value
    fields_.timeCnt -= 1;
    showCountdown();
    if (fields_.timeCnt <= 0) {
        // The reset is not shown at once: the display reads 0 for one tick and then 479.
        fields_.timeCnt = kCountdownStart;
        // The stop has to come first, because startCountdown does nothing while the old timer is
        // pending.
        stopCountdown();
        startCountdown();
    }
}

bool PlayClock::secondsCount() const { return playRuns_() && !fields_.gametimePause; }

bool PlayClock::finalAdvertShowing() const {
    const rt::Clip* sequence = screen_.child("nMc");
    return sequence && sequence->currentLabel() == "adv";
}

void PlayClock::showClockText() {
    rt::Clip* display = screen_.child("tmt");
    if (!display) return;
    if (rt::Clip* text = display->child("timer_txt")) text->text = clockText(fields_.min, fields_.sec);
}

void PlayClock::showCountdown() {
    rt::Clip* display = screen_.child("tmt");
    if (!display) return;
    if (rt::Clip* text = display->child("txt1")) text->text = std::to_string(std::lround(fields_.timeCnt));
}

}  // namespace game
