#include "clock/play_clock.h"

#include <cmath>
#include <string>

#include "clock/clock_text.h"
#include "runtime/stage.h"
#include "shell/game_root.h"

namespace game {

void PlayClock::startPlayClock() {
    showClockText();
    if (!playClockRunning()) gid_ = root_.every(kTickMs, [this] { gametimer(); });
}

void PlayClock::initAds() {
    root_.fields.timeCnt = kCountdownStart;
    startCountdown();
}

void PlayClock::startCountdown() {
    if (!countdownRunning()) tInt_ = root_.every(kTickMs, [this] { timerFun(); });
}

void PlayClock::stopPlayClock() {
    root_.cancel(gid_);
    gid_ = {};
}

void PlayClock::stopCountdown() {
    root_.cancel(tInt_);
    tInt_ = {};
}

void PlayClock::stopClocks() {
    stopPlayClock();
    stopCountdown();
}

bool PlayClock::playClockRunning() const { return gid_ && root_.stage().timerPending(gid_); }

bool PlayClock::countdownRunning() const { return tInt_ && root_.stage().timerPending(tInt_); }

void PlayClock::gametimer() {
    if (!ticksCount() || finalAdvertShowing()) return;
    GameFields& f = root_.fields;
    if (f.timerunss < 0 || f.timerunss >= kMaxCountedSeconds) return;
    ++f.timerunss;
    f.min = twoDigits(f.timerunss / 60);
    f.sec = twoDigits(f.timerunss % 60);
    if (f.score >= 0 && f.score <= kMaxScore - kPointsPerSecond) f.score += kPointsPerSecond;
    showClockText();
}

void PlayClock::timerFun() {
    if (!ticksCount()) return;
    GameFields& f = root_.fields;
    if (!(f.timeCnt <= kCountdownStart)) f.timeCnt = kCountdownStart;  // past its start: only a damaged value
    f.timeCnt -= 1;
    showCountdown();
    if (f.timeCnt <= 0) {
        f.timeCnt = kCountdownStart;
        stopCountdown();
        startCountdown();
    }
}

bool PlayClock::ticksCount() const {
    const GameFields& f = root_.fields;
    const MyVar& v = root_.vars;
    return f.gametimeStart && !f.timedeactive && !f.gametimePause && !v.monVal && !v.Hint_clicked;
}

bool PlayClock::finalAdvertShowing() const {
    const rt::Clip* sequence = root_.child("nMc");
    return sequence && sequence->currentLabel() == "adv";
}

void PlayClock::showClockText() {
    rt::Clip* display = root_.child("tmt");
    if (!display) return;
    if (rt::Clip* text = display->child("timer_txt")) text->text = root_.fields.min + ":" + root_.fields.sec;
}

void PlayClock::showCountdown() {
    rt::Clip* display = root_.child("tmt");
    if (!display) return;
    if (rt::Clip* text = display->child("txt1")) text->text = std::to_string(std::lround(root_.fields.timeCnt));
}

}  // namespace game
