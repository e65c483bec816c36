// The six dial locks on a bare art library: each opens on its targets once
// its clue is set, and its opening animation locks input exactly from its
// lock frame up to its unlock frame, then rests with the reward. Its marker
// says the clue is found exactly when every flag the opening needs is set.

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "runtime_fixture.h"
#include "runtime/stage.h"
#include "game/game.h"
#include "kit/refusal.h"

namespace {

using game::MyVar;
using Flag = bool MyVar::*;
using testing_rt::box;
using testing_rt::place;

constexpr int kShowFrame = 3;  // the root frame the lock stands on

// One row of the table: what opens the lock, and the frames its clip passes through while it does.
// The tests read their expectations from here, so a lock that differs from the rest is described
// by its row and not by a branch in a test.
struct LockCase {
    const char* linkage;
    // Entry k is the frame on which dial k + 1 must stand. The number of entries also decides how
    // many dials the stage draws.
    std::vector<int> targets;
    // All of these must be set before the right dial positions count.
    std::vector<Flag> clue;
    Flag opened;
    // Frame numbers in the lock's clip. A `closed` of 0 means there is no closed frame and the
    // lock starts on its dials. Input is locked from `lockOn` up to but not including `lockOff`:
    // with 3 and 12, frames 3 to 11 are locked and frame 12 is free again.
    int closed, dials, openFrom, lockOn, lockOff, rest;
    // Frame labels given to the drawn clip. The same label can mean different frames: "s1" is the
    // rest frame in five rows, but in the row of Symbol149copy_940 it is the closed frame, and
    // "s4" is the rest.
    std::map<std::string, int> labels;
    Flag reach = nullptr;  // what brings the lock on screen at all
    bool cover = true;      // w1 shows the dials; else its room view does
    bool dialsUnlock = false;  // showing the dials releases the input lock
};

// Failures name the lock rather than dumping its bytes.
void PrintTo(const LockCase& lock, std::ostream* out) { *out << lock.linkage; }

// The tests keep references into these rows while they run, and each row's linkage doubles as its
// test name, so linkages must stay unique.
const LockCase kLocks[] = {
    {"Symbol83_739", {3, 8, 1, 12, 12, 5, 14, 7, 5},
     {&MyVar::book_seen1, &MyVar::book_seen2, &MyVar::book_seen3, &MyVar::book_seen4, &MyVar::row1, &MyVar::row2,
      &MyVar::row3, &MyVar::row4, &MyVar::row5, &MyVar::row6, &MyVar::row7, &MyVar::row8, &MyVar::row9},
     &MyVar::book_used, 1, 2, 3, 3, 12, 13, {{"s1", 13}}},
    {"Symbol53_662", {4, 1, 10, 13, 11, 5, 12, 12},
     {&MyVar::col_seen, &MyVar::col_seen1, &MyVar::col_seen2, &MyVar::col_seen3, &MyVar::col_seen4},
     &MyVar::word_used, 1, 2, 3, 3, 12, 13, {{"s1", 13}}},
    {"Symbol74_793", {6, 7, 8, 3, 1, 5, 4}, {&MyVar::map_solved}, &MyVar::map_used, 1, 2, 3, 3, 11, 12, {{"s1", 12}},
     nullptr, false},
    {"Symbol16_197", {4, 6, 3}, {&MyVar::num_352_seen}, &MyVar::num_352_used, 1, 2, 3, 3, 13, 14, {{"s1", 14}}},
    {"Symbol149copy_940", {9, 5, 7, 4}, {&MyVar::num_seen}, &MyVar::num_used, 14, 15, 16, 16, 25, 26,
     {{"s1", 14}, {"s2", 15}, {"s3", 16}, {"s4", 26}}, &MyVar::leaf_fixed},
    {"Symbol187_1046", {5, 8, 3}, {&MyVar::cups_seen}, &MyVar::cups_used, 0, 1, 2, 2, 23, 24, {{"s1", 24}},
     nullptr, true, true},
};

// A game root whose frame 3 shows one lock with plain dials of 14 frames.
class LockStage {
public:
    // Draws the art in memory and then starts a whole headless game on it. The lock's symbol
    // carries the linkage of the row, and that name is how the game picks the lock's own behaviour
    // for the clip.
    explicit LockStage(const LockCase& lock) : lock_(lock) {
        rt::Symbol root;
        root.name = "Ads";
        root.frameCount = 10;
        root.labels = {{"playpage", 2}, {"instrcutionpage", 3}, {"main", 4}, {"f1", 5}, {"f2", 6},
                       {"f3", 7},       {"f4", 8},              {"f5", 9},   {"finalpages", 10}};
        // Placed on this one frame alone, so the lock is created when `show` arrives there. Flags
        // set before that are what the lock finds on its first frame.
        root.placements.push_back(place("lock", lock.linkage, kShowFrame, kShowFrame, 1));
        art_.add(std::move(root));

        // Fourteen frames are enough for the largest target in the table, which is 14.
        art_.add(plain("Dial", 14));
        art_.add(plain("Spot", 1));
        rt::Symbol marker = plain("Marker", 2);  // 1: clue not found yet, 2: clue found
        // The lamp is placed on both frames because a refusal is looked for on it while the marker
        // still stands on frame 1.
        marker.placements.push_back(place("lamp", "Spot", 1, 2, 1));
        art_.add(std::move(marker));

        rt::Symbol clip = plain(lock.linkage, lock.rest);
        clip.labels = lock.labels;
        // Dial k lies at depth k. The longest row has nine dials, which stays clear of the cover
        // at depth 20.
        for (std::size_t k = 1; k <= lock.targets.size(); ++k)
            clip.placements.push_back(place("d" + std::to_string(k), "Dial", 1, lock.rest, static_cast<int>(k)));
        clip.placements.push_back(place("w1", "Spot", 1, lock.rest, 20));
        clip.placements.push_back(place("hh", "Marker", 1, lock.rest, 21));
        // The reward spots of the rest frame, as every lock's art draws them.
        int depth = 22;
        for (const char* reward : {"sk", "sk1", "pt", "pt1"})
            clip.placements.push_back(place(reward, "Spot", lock.rest, lock.rest, depth++));
        art_.add(std::move(clip));
        // Started last, once every symbol has been added to the library. The saved state goes into
        // a temporary folder, so no test sees the progress of another.
        game_ = std::make_unique<driver::HeadlessGame>(art_, driver::HeadlessSetup{store_.path(), false, 0});
    }

    game::Game& ads() { return game_->stage().context<game::Game>(); }
    rt::Stage& stage() { return game_->stage(); }
    rt::Clip& lock() { return *ads().screen.child("lock"); }
    // The input lock is read from the root clip, which stops taking the mouse while input is
    // locked.
    bool locked() { return !ads().screen.root().mouseEnabled; }
    // Sets the flag that brings the lock on screen, where the row names one, before moving to the
    // frame. Clue and opened flags must likewise be set before this call.
    void show() {
        if (lock_.reach) ads().vars.*lock_.reach = true;
        ads().screen.root().gotoAndStop(kShowFrame);
    }
    // Hands the event straight to the clip without a position. The dials all lie on the same spot,
    // so a tap by coordinates could not pick one out, and a click sent this way arrives even while
    // the stage is locked.
    void click(rt::Clip& c) { c.dispatch(rt::PointerEvent::Click, rt::PointerInfo{}); }
    // From the closed frame to the dials, by the cover or as the room view does.
    void openCover() {
        // A lock without a closed frame already stands on its dials, so there is nothing to open.
        if (lock_.closed == 0) return;
        if (lock_.cover)
            click(*lock().child("w1"));
        else
            lock().gotoAndStop(lock_.dials);
    }

private:
    static rt::Symbol plain(const std::string& name, int frames) {
        rt::Symbol s;
        s.name = name;
        s.frameCount = frames;
        s.shapes.push_back(box(0, 0, 10, 10));
        return s;
    }

    // A reference, not a copy: the row has to outlive the stage.
    const LockCase& lock_;
    platform::TempFolder store_;
    rt::ArtLibrary art_;
    // Declared last and so destroyed first, while the art and the temporary folder still exist.
    std::unique_ptr<driver::HeadlessGame> game_;
};

// Works on dials that still stand on frame 1, where a target of t takes t - 1 clicks: 3 takes two
// and 1 takes none. In every row the last target is above 1, so the combination is complete only
// at the very last click.
void turnToTargets(LockStage& stage, const LockCase& lock) {
    for (std::size_t k = 0; k < lock.targets.size(); ++k) {
        rt::Clip& dial = *stage.lock().child("d", static_cast<int>(k) + 1);
        for (int f = 1; f < lock.targets[k]; ++f) stage.click(dial);
    }
}

class DialLockTable : public ::testing::TestWithParam<LockCase> {};

// Sets all clues, opens the cover, turns the dials and then follows the opening frame by frame.
TEST_P(DialLockTable, OpensOnItsTargetsWithItsClueAndLocksForItsOpeningFrames) {
    const LockCase& lock = GetParam();
    LockStage stage(lock);
    for (Flag flag : lock.clue) stage.ads().vars.*flag = true;
    stage.show();
    if (lock.closed > 0) {
        ASSERT_EQ(stage.lock().currentFrame(), lock.closed);
    }
    stage.openCover();
    ASSERT_EQ(stage.lock().currentFrame(), lock.dials);
    EXPECT_EQ(stage.lock().child("hh")->currentFrame(), 2) << "the marker says the clue is found";

    turnToTargets(stage, lock);
    // Checked before any tick has run: the flag is set by the click that completes the combination
    // and not at the end of the animation.
    ASSERT_TRUE(stage.ads().vars.*lock.opened);
    ASSERT_EQ(stage.lock().currentFrame(), lock.openFrom);
    // One tick moves the clip one frame. For the first row the loop visits frames 3 to 12,
    // expecting a lock on 3 to 11 and none on 12, and the last tick lands on the rest frame 13.
    for (int frame = lock.openFrom; frame < lock.rest; ++frame) {
        ASSERT_EQ(stage.lock().currentFrame(), frame);
        EXPECT_EQ(stage.locked(), frame >= lock.lockOn && frame < lock.lockOff) << lock.linkage << " frame " << frame;
        stage.stage().runTicks(1);
    }
    EXPECT_EQ(stage.lock().currentFrame(), lock.rest);
    EXPECT_FALSE(stage.lock().isPlaying());
    EXPECT_FALSE(stage.locked());
}

TEST_P(DialLockTable, StaysShutOnItsTargetsWhileAnyOneClueFlagIsMissing) {
    const LockCase& lock = GetParam();
    // A new stage for each missing flag, so neither dial positions nor flags carry over. The first
    // row has 13 clue flags and so runs 13 times.
    for (Flag missing : lock.clue) {
        LockStage stage(lock);
        // Sets every clue except the one under test, which shows that each single flag matters.
        for (Flag flag : lock.clue) stage.ads().vars.*flag = flag != missing;
        stage.show();
        stage.openCover();
        ASSERT_EQ(stage.lock().currentFrame(), lock.dials);

        EXPECT_EQ(stage.lock().child("hh")->currentFrame(), 1) << lock.linkage << ": the marker says not found";

        turnToTargets(stage, lock);
        EXPECT_FALSE(stage.ads().vars.*lock.opened) << lock.linkage;
        EXPECT_EQ(stage.lock().currentFrame(), lock.dials) << lock.linkage;
        // The dials stay live after a refusal, so the player can come back to them once the clue
        // is found.
        EXPECT_TRUE(stage.lock().child("d1")->buttonMode) << lock.linkage;
        EXPECT_TRUE(game::showsRefusal(*stage.lock().child("hh")->child("lamp"))) << lock.linkage << ": refused";
        EXPECT_EQ(stage.lock().child("hh")->currentFrame(), 1) << lock.linkage;
    }
}

// Locks input by hand before the lock appears, then looks at whether arriving on the dials
// released it. One row of the table, Symbol187_1046, expects that; the others must leave a lock
// they did not set.
TEST_P(DialLockTable, ShowingTheDialsReleasesTheInputLockOnlyWhereTheLockSaysSo) {
    const LockCase& lock = GetParam();
    LockStage stage(lock);
    stage.ads().screen.lockInput();
    stage.show();
    stage.openCover();
    ASSERT_EQ(stage.lock().currentFrame(), lock.dials);
    EXPECT_EQ(stage.locked(), !lock.dialsUnlock);
}

// Sets the opened flag without any clue, since the flag alone decides what a returning player
// sees. The opening is not played again, so input is never left locked.
TEST_P(DialLockTable, ShownAgainOnceOpenItGoesStraightToItsRestFrame) {
    const LockCase& lock = GetParam();
    LockStage stage(lock);
    stage.ads().vars.*lock.opened = true;
    stage.show();
    EXPECT_EQ(stage.lock().currentFrame(), lock.rest);
    EXPECT_FALSE(stage.locked());
}

INSTANTIATE_TEST_SUITE_P(SixLocks, DialLockTable, ::testing::ValuesIn(kLocks),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.linkage); });

}  // namespace
