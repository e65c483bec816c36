// The play clock and the countdown, one tick at a time, on the real game root
// standing on its first room.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "clock/clock_text.h"
#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"
#include "shell/game_root.h"

namespace {

// Tests the play clock and the countdown in two ways: by calling a single tick directly, or by
// moving the stage's time on so that the timers fire themselves. A tick works on counters and
// score in the game's fields and writes its text to clips inside "tmt", so the tests set the
// fields, tick, and read both back. Each test has a new game, and nothing waits in real time.
const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    return art;
}

// A new game in the room "main": the first-room set-up has run, the clock shows 0:0.
class ClockTest : public ::testing::Test {
protected:
    ClockTest() {
        game().fields.gametimeStart = true;
        game().gotoAndStop("main");
    }

    game::GameRoot& game() { return static_cast<game::GameRoot&>(headless_.stage().root()); }
    game::PlayClock& clock() { return game().clock; }
    std::string clockText() { return game().child("tmt")->child("timer_txt")->text; }
    std::string countdownText() { return game().child("tmt")->child("txt1")->text; }
    void wait(double ms) { headless_.stage().advanceBy(ms); }

private:
    platform::TempFolder store_;
    driver::HeadlessGame headless_{gameArt(), {store_.path(), false, 0}};
};

TEST(ClockText, EachPartHasAtLeastTwoDigits) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "00"}, {7, "07"}, {10, "10"}, {59, "59"}, {100, "100"}, {1234, "1234"}};
    // Short values are padded and long ones are not cut: 7 gives "07", while 1234 stays as it is.
    for (const auto& c : cases) EXPECT_EQ(game::twoDigits(c.value), c.text) << c.value;
}

TEST_F(ClockTest, ShowsTheStartTextsBeforeTheFirstTick) { EXPECT_EQ(clockText(), "0:0"); }

TEST_F(ClockTest, ACountedTickAdvancesTheTextAndAddsSevenPoints) {
    const struct {
        int before;
        const char* shown;
        const char* min;
        const char* sec;
    } cases[] = {
        {0, "00:01", "00", "01"},     {9, "00:10", "00", "10"},       {59, "01:00", "01", "00"},
        {60, "01:01", "01", "01"},    {599, "10:00", "10", "00"},     {5999, "100:00", "100", "00"},
    };
    // The tick counts first and then splits the new total: 599 becomes 600, which is 10 minutes
    // and 0 seconds. Minutes do not carry into hours, so 5999 leads to "100:00".
    for (const auto& c : cases) {
        game().fields.timerunss = c.before;
        game().fields.score = 1000;
        clock().gametimer();
        EXPECT_EQ(clockText(), c.shown) << c.before;
        EXPECT_EQ(game().fields.min, c.min) << c.before;
        EXPECT_EQ(game().fields.sec, c.sec) << c.before;
        EXPECT_EQ(game().fields.timerunss, c.before + 1);
        EXPECT_EQ(game().fields.score, 1007) << c.before;
    }
}

TEST_F(ClockTest, SixtyOneSecondsOfPlayScore427) {
    // No start call is needed, because entering the room has already started the play clock. 61
    // ticks at 7 points each make 427.
    wait(61000);
    EXPECT_EQ(clockText(), "01:01");
    EXPECT_EQ(game().fields.score, 427);
}

TEST_F(ClockTest, AHeldTickChangesNothing) {
    const struct {
        const char* why;
        void (*hold)(game::GameRoot&);
    } holds[] = {
        {"no game in progress", [](game::GameRoot& a) { a.fields.gametimeStart = false; }},
        {"in the background", [](game::GameRoot& a) { a.fields.timedeactive = true; }},
        {"sound panel open", [](game::GameRoot& a) { a.fields.gametimePause = true; }},
        {"offline", [](game::GameRoot& a) { a.vars.monVal = true; }},
        {"opening the walkthrough", [](game::GameRoot& a) { a.vars.Hint_clicked = true; }},
    };
    // All holds are cleared before one is set, so each is shown to be enough by itself to stop
    // both ticks.
    for (const auto& h : holds) {
        game().fields.gametimeStart = true;
        game().fields.timedeactive = game().fields.gametimePause = false;
        game().vars.monVal = game().vars.Hint_clicked = false;
        game().fields.timerunss = 5;
        game().fields.score = 35;
        game().fields.timeCnt = 100;
        h.hold(game());
        clock().gametimer();
        clock().timerFun();
        EXPECT_EQ(game().fields.timerunss, 5) << h.why;
        EXPECT_EQ(game().fields.score, 35) << h.why;
        EXPECT_EQ(game().fields.timeCnt, 100) << h.why;
        // Still the start text, as no pass has counted a tick; a counted one would have shown
        // "00:06".
        EXPECT_EQ(clockText(), "0:0") << h.why;
    }
}

TEST_F(ClockTest, TheCountdownShowsZeroForOneSecondThenStartsAgain) {
    // The second tick shows 0 and puts the counter back to 480 at once, so text and field differ
    // until the next tick. That one counts down from 480 and shows "479".
    game().fields.timeCnt = 2;
    clock().timerFun();
    EXPECT_EQ(countdownText(), "1");
    clock().timerFun();
    EXPECT_EQ(countdownText(), "0");
    EXPECT_EQ(game().fields.timeCnt, 480);
    EXPECT_TRUE(clock().countdownRunning());
    clock().timerFun();
    EXPECT_EQ(countdownText(), "479");
}

TEST_F(ClockTest, StartingTwiceStillCountsOneSecondPerSecond) {
    // The room has already started the play clock, so these calls come on top of a running one. A
    // second timer left running beside the first would count 6 in three seconds instead of 3, and
    // the countdown would fall below 477.
    clock().startPlayClock();
    clock().startPlayClock();
    clock().initAds();
    clock().startCountdown();
    wait(3000);
    EXPECT_EQ(game().fields.timerunss, 3);
    EXPECT_EQ(game().fields.timeCnt, 477);
}

TEST_F(ClockTest, StoppedClocksNoLongerTick) {
    // Sets the countdown to 480; the play clock is already running, so both counters would move in
    // the wait if stopClocks missed their timers.
    clock().initAds();
    clock().stopClocks();
    wait(3000);
    EXPECT_EQ(game().fields.timerunss, 0);
    EXPECT_EQ(game().fields.timeCnt, 480);
    EXPECT_FALSE(clock().playClockRunning());
    EXPECT_FALSE(clock().countdownRunning());
}

}  // namespace
