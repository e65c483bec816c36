// The play clock and the countdown, second by second, on a root that holds
// only the clock display `tmt` and the level-complete holder `nMc`.

#include <gtest/gtest.h>

#include <string>

#include "clock/clock_text.h"
#include "clock/play_clock.h"
#include "small_screen.h"

namespace {

using testing_rt::at;

// Runs the play clock and the countdown on simulated time and reads the results from the game
// fields and the two display texts. The fixture marks play as started, and the clock asks its
// lambda whether play runs, so `held_` or `gametimeStart` can stop the counting. Tests start a
// clock, often overwrite its counters in the fields, then `wait` whole seconds. The counters live
// in those shared fields, so a value written between two ticks is the one the next tick counts
// from.
class ClockTest : public ::testing::Test {
public:
    ClockTest() { fields().gametimeStart = true; }

    static void build(rt::ArtLibrary& art, rt::Symbol& root) {
        art.add(testing_small::withTexts("Display", {"timer_txt", "txt1"}));
        rt::Symbol sequence;
        sequence.name = "Sequence";
        // Three frames give the labels `a2` and `adv` separate places, so a test can enter the
        // advert and go back to frame 1.
        sequence.frameCount = 3;
        sequence.labels = {{"a2", 2}, {"adv", 3}};
        art.add(std::move(sequence));
        root.placements.push_back(at("tmt", "Display", 0, 0, 1));
        root.placements.push_back(at("nMc", "Sequence", 0, 0, 2));
    }

    game::GameFields& fields() { return small_.fields; }
    std::string clockText() { return small_.child("tmt").child("timer_txt")->text; }
    std::string countdownText() { return small_.child("tmt").child("txt1")->text; }
    void wait(double ms) { small_.wait(ms); }

    testing_small::SmallScreen small_{build};
    bool held_ = false;
    // Evaluated at each call and not copied, so changing `held_` in mid-test takes effect on a
    // clock that is already running.
    game::PlayClock clock_{small_.screen(), small_.fields, [this] { return fields().gametimeStart && !held_; }};
};

TEST(ClockText, EachPartHasAtLeastTwoDigits) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "00"}, {7, "07"}, {10, "10"}, {59, "59"}, {100, "100"}, {1234, "1234"}};
    for (const auto& c : cases) EXPECT_EQ(game::twoDigits(c.value), c.text) << c.value;
}

// Empty parts count as zero and single digits are padded, while a part that already has two or
// more digits keeps them: "100" and "59" give "100:59".
TEST(ClockText, KeptPartsShowTwoDigitsEach) {
    const struct {
        const char* minutes;
        const char* seconds;
        const char* text;
    } cases[] = {{"0", "0", "00:00"}, {"", "", "00:00"}, {"3", "07", "03:07"}, {"100", "59", "100:59"}};
    for (const auto& c : cases) EXPECT_EQ(game::clockText(c.minutes, c.seconds), c.text) << c.text;
}

TEST_F(ClockTest, StartingShowsTheTimeBeforeTheFirstSecond) {
    clock_.startPlayClock();
    EXPECT_EQ(clockText(), "00:00");
    // One millisecond short of the first tick, so the count must still be zero.
    wait(999);
    EXPECT_EQ(fields().timerunss, 0);
}

TEST_F(ClockTest, ACountedSecondAdvancesTheTextAndAddsSevenPoints) {
    const struct {
        int before;
        const char* shown;
        const char* min;
        const char* sec;
    } cases[] = {
        {0, "00:01", "00", "01"},     {9, "00:10", "00", "10"},       {59, "01:00", "01", "00"},
        {60, "01:01", "01", "01"},    {599, "10:00", "10", "00"},     {5999, "100:00", "100", "00"},
    };
    clock_.startPlayClock();
    for (const auto& c : cases) {
        // Jumps the running clock to just before an interesting second. From 59 the tick reaches
        // 60, shown as 01:00; from 5999 it reaches 6000, which is 100 minutes, and the minutes
        // grow to three digits without wrapping into hours.
        fields().timerunss = c.before;
        fields().score = 1000;
        wait(1000);
        EXPECT_EQ(clockText(), c.shown) << c.before;
        EXPECT_EQ(fields().min, c.min) << c.before;
        EXPECT_EQ(fields().sec, c.sec) << c.before;
        EXPECT_EQ(fields().timerunss, c.before + 1);
        EXPECT_EQ(fields().score, 1007) << c.before;
    }
}

TEST_F(ClockTest, SixtyOneSecondsOfPlayScore427) {
    clock_.startPlayClock();
    wait(61000);
    EXPECT_EQ(clockText(), "01:01");
    // 61 ticks at 7 points each make 427.
    EXPECT_EQ(fields().score, 427);
}

// Held play, the sound panel open, and for the play clock alone the final
// advert frames of `nMc`: a second passes and nothing counts.
TEST_F(ClockTest, AHeldSecondChangesNothing) {
    const struct {
        const char* why;
        bool countdownHeld;
        // Takes the fixture as `ClockTest&`, which is why its members are public: a test body is
        // in a derived class and could not reach protected members through a base reference.
        std::function<void(ClockTest&)> hold;
    } holds[] = {
        {"play held", true, [](ClockTest& t) { t.held_ = true; }},
        {"sound panel open", true, [](ClockTest& t) { t.fields().gametimePause = true; }},
        {"final advert showing", false, [](ClockTest& t) { t.small_.child("nMc").gotoAndStop("adv"); }},
    };
    clock_.startPlayClock();
    clock_.startCountdown();
    for (const auto& h : holds) {
        // Both clocks run on through the rows, so each earlier hold is lifted and the counters are
        // set again before the next one is applied.
        held_ = false;
        fields().gametimePause = false;
        small_.child("nMc").gotoAndStop(1);
        fields().timerunss = 5;
        fields().score = 35;
        fields().timeCnt = 100;
        h.hold(*this);
        wait(1000);
        EXPECT_EQ(fields().timerunss, 5) << h.why;
        EXPECT_EQ(fields().score, 35) << h.why;
        // The advert holds back the play clock alone, so in that row the countdown still goes from
        // 100 to 99.
        EXPECT_EQ(fields().timeCnt, h.countdownHeld ? 100 : 99) << h.why;
    }
}

TEST_F(ClockTest, TheCountdownShowsZeroForOneSecondThenStartsAgain) {
    fields().timeCnt = 2;
    clock_.startCountdown();
    wait(1000);
    EXPECT_EQ(countdownText(), "1");
    wait(1000);
    EXPECT_EQ(countdownText(), "0");
    // The field is refilled in the same tick that shows 0. The display therefore goes from 0 to
    // 479, and 480 is not shown in between.
    EXPECT_EQ(fields().timeCnt, 480);
    EXPECT_TRUE(clock_.countdownRunning());
    wait(1000);
    EXPECT_EQ(countdownText(), "479");
}

TEST_F(ClockTest, StartingTwiceStillCountsOneSecondPerSecond) {
    clock_.startPlayClock();
    clock_.startPlayClock();
    clock_.startCountdownAfresh();
    // Must neither reset the count nor add a second timer: three seconds after the fresh start at
    // 480 leave 477.
    clock_.startCountdown();
    wait(3000);
    EXPECT_EQ(fields().timerunss, 3);
    EXPECT_EQ(fields().timeCnt, 477);
}

TEST_F(ClockTest, StoppedClocksNoLongerTick) {
    clock_.startPlayClock();
    clock_.startCountdownAfresh();
    clock_.stopClocks();
    wait(3000);
    EXPECT_EQ(fields().timerunss, 0);
    EXPECT_EQ(fields().timeCnt, 480);
    EXPECT_FALSE(clock_.playClockRunning());
    EXPECT_FALSE(clock_.countdownRunning());
}

// The clock is all a still room runs: the stage sleeps until its next second.
TEST_F(ClockTest, AStillScreenWithTheClockIsDueOnlyAtTheNextSecond) {
    clock_.startPlayClock();
    wait(400);
    ASSERT_TRUE(small_.stage().nextEventDue());
    // The due time is a point on the stage's own clock, not a remaining wait: 400 ms in, it reads
    // 1000 and not 600.
    EXPECT_DOUBLE_EQ(*small_.stage().nextEventDue(), 1000);
}

}  // namespace
