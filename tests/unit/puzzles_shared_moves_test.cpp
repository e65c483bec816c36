// The shared moves of the puzzles built on them: a demonstration shown
// under the input lock, the tap record with its glow and clues, a use spot
// that spends one unit of a stack, a clip staged by a table, and the back
// button of the nearest holder.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/refusal.h"
#include "puzzles/common/demonstration.h"
#include "puzzles/common/stack_use_spot.h"
#include "puzzles/common/staged_clip.h"
#include "puzzles/common/tap_sequence.h"
#include "puzzles/common/way_in.h"
#include "runtime_fixture.h"
#include "state_fixture.h"

namespace {

using game::MyVar;
using testing_state::BareGame;

using testing_rt::at;
using testing_rt::square;

// The close-up plays on through 2 and 3, and through 6 and 7.
using Host = testing_rt::ScriptedClip;

// Frames 1, 5 and 9 are stages; 2..4 and 6..8 play locked in between.
const game::StagedPlan kStages{
    .stages = {{1, {{&MyVar::weight_hitted, 9}, {&MyVar::machine_clicked, 5}},
                game::tapOnce("w1", &MyVar::machine_clicked, game::playFrom(2))},
               {5, {{&MyVar::weight_hitted, 9}}, game::useItem("w2", game::Item::Weight, &MyVar::weight_hitted, game::playFrom(6))},
               {9, {}, game::pickUp("sk", &MyVar::paper_taken, game::Item::Paper)}},
    .locks = {{.lockAt = 2, .unlockAt = 4}, {.lockAt = 6, .unlockAt = 8}},
};

// The plan supplies the stages and the locked spans; this class adds only the frames between them
// that have to keep playing.
class Staged final : public game::StagedClip {
public:
    explicit Staged(const rt::ClipInit& init) : StagedClip(init, kStages) {
        // Frames 3 and 7 lie inside the locked spans, where the clip must run on by itself until
        // it reaches the next stage.
        onFrame(3, [this] { play(); });
        onFrame(7, [this] { play(); });
    }
};

// The root holds the bar (handles, weight, paper) and a holder with its
// back button and a room view; the close-up `host` lies in the room view.
class SharedMoves : public ::testing::Test {
protected:
    // `hostSymbol` chooses which class lies under the name "host": the scripted clip, driven by
    // `frames`, or the staged clip, which ignores them. Frame 1 is entered during this call, so
    // everything the handler touches must exist before it.
    void build(std::function<void(rt::Clip&, int)> frames, const std::string& hostSymbol = "Host") {
        Host::onFrame = std::move(frames);
        // Also static and read while the clip runs, so it is set before the game is built.
        Host::playsOn = {2, 3, 6, 7};
        game = std::make_unique<BareGame>([&](rt::ArtLibrary& art, rt::Symbol& root, rt::ClassRegistry& classes) {
            art.add(square("Item", 2));
            rt::Symbol content = square("Content", 1);
            content.placements = {at("md4", "Item", 0, 0, 1), at("md6", "Item", 0, 60, 2), at("md7", "Item", 0, 120, 3)};
            art.add(std::move(content));
            rt::Symbol bar = square("Bar", 1);
            bar.placements = {at("content", "Content", 0, 0, 1)};
            art.add(std::move(bar));
            art.add(square("Spot", 1));
            rt::Symbol marker = square("Marker", 2);  // 1: clue not found yet, 2: clue found
            marker.placements = {at("lamp", "Spot", 0, 0, 1)};
            art.add(std::move(marker));
            rt::Symbol lamp = square("Lamp", 6);  // lights up from frame 2, stays lit on 6
            // Without this the lamp would start over after frame 6 and could be back on frame 1,
            // which the tests read as not lit.
            lamp.loop = false;
            art.add(std::move(lamp));
            rt::Symbol cue = square("Cue", 3);
            cue.labels = {{"idle", 1}, {"watch", 2}, {"turn", 3}};
            art.add(std::move(cue));
            rt::Symbol replay = square("Replay", 3);
            replay.labels = {{"idle", 1}, {"held", 2}, {"ready", 3}};
            art.add(std::move(replay));
            // Both symbols get the same parts at the same places, so a test can change the class
            // and keep its taps.
            for (const char* name : {"Host", "Staged"}) {
                rt::Symbol host = square(name, 9, 1);
                host.placements = {at("m1", "Lamp", 400, 0, 1),  at("m2", "Lamp", 420, 0, 2),  at("m3", "Lamp", 440, 0, 3),
                                   at("w1", "Spot", 100, 100, 4), at("w2", "Spot", 200, 100, 5), at("dd", "Spot", 300, 100, 6),
                                   at("sk", "Spot", 500, 100, 7), at("hh", "Marker", 500, 300, 8),
                                   at("cue", "Cue", 100, 300, 9),   at("replay_btn", "Replay", 200, 300, 10)};
                art.add(std::move(host));
            }
            rt::Symbol view = square("View", 1, 1);
            // The view has a "dd" of its own beside the close-up, at 700,100, while the close-up's
            // lies at 300,100. The two let a test tell which one a demonstration silences.
            view.placements = {at("host", hostSymbol, 0, 0, 1), at("dd", "Spot", 700, 100, 2)};
            art.add(std::move(view));
            rt::Symbol holder = square("Holder", 1, 1);
            holder.placements = {at("dor", "View", 0, 0, 1), at("Down_btn", "Spot", 600, 600, 2)};
            art.add(std::move(holder));
            classes.bind<Host>("Host");
            classes.bind<Staged>("Staged");
            root.placements = {at("pannals", "Bar", 840, 0, 1), at("holder", "Holder", 0, 0, 2)};
        });
        game->ads().inventory.armItems();
    }
    // The handler and the list of playing frames are static and shared with the other fixtures
    // that use this clip, so both are put back after the game is gone.
    void TearDown() override {
        game.reset();
        Host::onFrame = nullptr;
        Host::playsOn = {2, 3};
    }
    game::Game& ads() { return game->ads(); }
    MyVar& flags() { return ads().vars; }
    rt::Clip& host() { return *ads().screen.child("holder")->child("dor")->child("host"); }
    rt::Clip& part(const std::string& name) { return *host().child(name); }
    // Looks beside the close-up, not inside it: `viewPart("dd")` and `part("dd")` are different
    // clips.
    rt::Clip& viewPart(const std::string& name) { return *ads().screen.child("holder")->child("dor")->child(name); }
    rt::Clip& barItem(int id) { return *ads().screen.child("pannals")->child("content")->child("md", id); }
    bool locked() { return !ads().screen.root().mouseEnabled; }
    // Uses the clip's own x and y as stage coordinates, which works because the holder, the view
    // and the close-up all stand at 0,0.
    void tap(const rt::Clip& clip) {
        game->stage().pointerDown(clip.x + 5, clip.y + 5);
        game->stage().pointerUp(clip.x + 5, clip.y + 5);
    }
    void select(int id) { ads().inventory.select(barItem(id)); }
    // Moves the stage clock by milliseconds, for steps that are timed; the tests of frame-by-frame
    // play use `runTicks` instead.
    void wait(double ms) { game->stage().advanceBy(ms); }
    // A fresh close-up, as when it opens again.
    void reopen() {
        rt::Clip* view = ads().screen.child("holder")->child("dor");
        // Copies the name before the old clip is removed, so that the new one can be made from the
        // same symbol.
        const std::string symbolName = view->child("host")->linkageName();
        view->removeChild(view->child("host"));
        // The new clip is again called "host", so `host` and `part` find it. `enter` runs its
        // first frame, where a handler builds its puzzle anew from the current flags.
        view->addChild(game->stage().instantiate(symbolName, "host"))->enter();
    }

    std::unique_ptr<BareGame> game;
};

// ---- Demonstration ----

const game::DemonstrationPlan kShow{.firstDelayMs = 1000, .stepMs = 1500, .first = 1, .last = 3, .backSpot = "dd"};

// With a first delay of 1000 ms and steps of 1500 ms, the three lamps light at 1000, 2500 and 4000
// ms and the buttons are armed at 5500 ms. The waits stop 1 ms before the first two steps, so a
// step that comes early is noticed as well as one that comes late.
TEST_F(SharedMoves, ADemonstrationShowsEachStepInTurnWithInputLockedThenArms) {
    std::unique_ptr<game::Demonstration> show;
    int armed = 0;
    build([&](rt::Clip& clip, int frame) {
        if (frame != 1) return;
        // The first function runs when the show is over. The second clears the player's entry
        // before a replay and has nothing to do here.
        show = std::make_unique<game::Demonstration>(clip, kShow, [&] { ++armed; }, [] {});
        show->start();
    });
    EXPECT_TRUE(locked());
    EXPECT_FALSE(part("dd").mouseEnabled) << "the back spot is inert while the steps show";
    wait(999);
    EXPECT_EQ(part("m1").currentFrame(), 1);
    wait(1);
    // At least 2 rather than exactly 2, because the lamp plays on by itself once it has been
    // started.
    EXPECT_GE(part("m1").currentFrame(), 2) << "the first step plays from frame 2 after the first delay";
    wait(1499);
    EXPECT_EQ(part("m2").currentFrame(), 1);
    wait(1);
    EXPECT_GE(part("m2").currentFrame(), 2);
    wait(1500);
    EXPECT_GE(part("m3").currentFrame(), 2);
    EXPECT_TRUE(locked());
    EXPECT_EQ(armed, 0);
    wait(1500);
    EXPECT_EQ(armed, 1) << "the buttons are armed one interval after the last step";
    EXPECT_FALSE(locked());
    EXPECT_TRUE(part("dd").mouseEnabled);
    EXPECT_FALSE(show->running());
}

// A squeeze whose unlock falls due after a demonstration has started leaves
// the lock to the demonstration; without one the squeeze unlocks as before.
TEST_F(SharedMoves, ASqueezeEndingDuringADemonstrationKeepsTheLock) {
    // Three buttons, and a solution written as their names joined in the order of the taps. The
    // empty list means no clue is needed.
    const game::TapSequenceMember member{3, "m1m2m3", {}, &MyVar::lights_used};
    std::unique_ptr<game::Demonstration> show;
    std::unique_ptr<game::TapSequence> record;
    build([&](rt::Clip& clip, int frame) {
        if (frame != 1) return;
        record = std::make_unique<game::TapSequence>(clip, member, [] {});
        show = std::make_unique<game::Demonstration>(clip, kShow, [&] { record->armButtons(); }, [&] { record->reset(); });
        // Ties the record to the show, so that a button's squeeze ending while the show runs does
        // not release the lock the show still needs.
        record->holdLockDuring(*show);
        record->reset();
        record->armButtons();
    });
    tap(part("m1"));
    EXPECT_TRUE(locked());
    // The tap came at 0 ms and its unlock is due at 100 ms. Starting the show at 50 ms puts that
    // unlock inside the show, and the next check looks at 150 ms.
    wait(50);
    show->start();
    wait(100);
    EXPECT_TRUE(locked()) << "the squeeze's unlock came during the demonstration";
    // The show started at 50 ms, so its buttons are armed at 5550 ms. 150 + 5399 gives 5549, and
    // the 2 ms after that step over the moment.
    wait(1000 + 3 * 1500 - 101);  // 1 ms before the buttons are armed
    EXPECT_TRUE(locked());
    wait(2);
    EXPECT_FALSE(locked());

    tap(part("m2"));
    wait(100);
    EXPECT_FALSE(locked()) << "with no demonstration running, the squeeze unlocks after 0.1 s";
}

// The cue says "watch" while the show plays and a tap then, reaching
// nothing, makes it pulse (the tap that started the show does not); then
// "your turn". The replay clears the entry, glow included, and plays the show
// again under the same hold.
TEST_F(SharedMoves, ADemonstrationTellsItsHoldAndItsEndAndReplaysOnTheReplayButton) {
    // The `false` keeps the tapped buttons from playing, and the filter after it is the glow they
    // wear instead.
    const game::TapSequenceMember member{3, "m1m2m3", {}, &MyVar::lights_used, false,
                                         rt::Filter::glow(rt::Color{255, 255, 0, 255}, 5, 2)};
    std::unique_ptr<game::Demonstration> show;
    std::unique_ptr<game::TapSequence> record;
    int armed = 0;
    build([&](rt::Clip& clip, int frame) {
        if (frame != 1) return;
        record = std::make_unique<game::TapSequence>(clip, member, [] {});
        // The end of each show arms the buttons, so they cannot be used before the first one is
        // over. The second function is what empties the entry when the replay button is tapped.
        show = std::make_unique<game::Demonstration>(clip, kShow, [&] { ++armed; record->armButtons(); },
                                                     [&] { record->reset(); });
        record->holdLockDuring(*show);
        record->reset();
    });
    EXPECT_EQ(part("cue").currentFrame(), 1) << "no cue before any show";
    EXPECT_EQ(part("replay_btn").currentFrame(), 1);
    show->start();
    EXPECT_EQ(part("cue").currentLabel(), "watch");
    EXPECT_EQ(part("replay_btn").currentLabel(), "held");
    // 1200 ms into the show the first lamp has lit and input is still locked, so the tap on m2
    // must reach no button.
    wait(1200);
    tap(part("m2"));
    wait(100);
    EXPECT_GT(part("cue").scaleX, 1.0f) << "a held tap makes the cue pulse";
    EXPECT_TRUE(game::showsRefusal(host())) << "and is refused";
    wait(300);
    EXPECT_FLOAT_EQ(part("cue").scaleX, 1.0f);
    EXPECT_EQ(record->str, "");
    // 1200, 100 and 300 ms have passed, 1600 in all; this wait fills up to 5500, the moment the
    // buttons are armed.
    wait(1000 + 3 * 1500 - 1600);
    EXPECT_EQ(armed, 1);
    EXPECT_EQ(part("cue").currentLabel(), "turn");
    EXPECT_EQ(part("replay_btn").currentLabel(), "ready");

    tap(part("m2"));
    wait(300);
    EXPECT_EQ(record->str, "m2");
    EXPECT_EQ(part("m2").filters.size(), 1u);
    EXPECT_FLOAT_EQ(part("cue").scaleX, 1.0f) << "a tap taken by a button is no held tap";

    // The replay button answers only now that the show has ended. From this tap the whole timing
    // starts again.
    tap(part("replay_btn"));
    EXPECT_TRUE(show->running());
    EXPECT_TRUE(locked());
    EXPECT_EQ(part("cue").currentLabel(), "watch");
    EXPECT_EQ(record->str, "") << "the replay forgets the entry";
    EXPECT_TRUE(part("m2").filters.empty()) << "and its glow";
    wait(100);
    EXPECT_FLOAT_EQ(part("cue").scaleX, 1.0f) << "the tap on the replay button is not held";
    EXPECT_FALSE(game::showsRefusal(host()));
    tap(part("replay_btn"));
    wait(100);
    EXPECT_GT(part("cue").scaleX, 1.0f) << "the replay button is held like the rest";
    // Two waits of 100 ms have passed since the replay began, so this one again ends at 5500 ms.
    // The held tap in between has not restarted the show, or the buttons would not be armed yet.
    wait(1000 + 3 * 1500 - 200);
    EXPECT_EQ(armed, 2);
    EXPECT_FALSE(locked());
    EXPECT_EQ(part("cue").currentLabel(), "turn");
}

// A row shown in stages: a later start shows only its own part of the row,
// and a view inside a close-up silences the back spot beside it.
TEST_F(SharedMoves, ADemonstrationCanShowALaterPartOfTheRowAndSilenceItsParentsBackSpot) {
    // A copy, so that the change below does not reach the plan shared by the other tests.
    game::DemonstrationPlan plan = kShow;
    // Has the back spot looked up in the clip that holds the close-up instead of in the close-up
    // itself.
    plan.backSpotOnParent = true;
    std::unique_ptr<game::Demonstration> show;
    int armed = 0;
    build([&](rt::Clip& clip, int frame) {
        if (frame != 1) return;
        show = std::make_unique<game::Demonstration>(clip, plan, [&] { ++armed; }, [] {});
    });
    // The given range replaces the plan's first and last step, while the first delay stays. Step 2
    // comes at 1000 ms, step 3 at 2500 ms and the arming at 4000 ms.
    show->start(2, 3);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(viewPart("dd").mouseEnabled) << "the back spot beside the view is inert";
    EXPECT_TRUE(part("dd").mouseEnabled) << "the view's own dd is no back spot here";
    wait(1000);
    EXPECT_EQ(part("m1").currentFrame(), 1) << "m1 belongs to an earlier stage";
    EXPECT_GE(part("m2").currentFrame(), 2);
    wait(1500);
    EXPECT_GE(part("m3").currentFrame(), 2);
    wait(1499);
    EXPECT_EQ(armed, 0);
    wait(1);
    EXPECT_EQ(armed, 1);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(viewPart("dd").mouseEnabled);
}

// ---- Tap record ----

TEST_F(SharedMoves, TheTapRecordCanGlowWithoutPlayingAndWaitsForEveryClue) {
    // Both flags in the list must be set before the marker says found and before the right taps
    // count as a solution.
    const game::TapSequenceMember member{3, "m1m2m3", {&MyVar::round_seen, &MyVar::sheet_seen}, &MyVar::round_used,
                                         false, rt::Filter::glow(rt::Color{255, 255, 0, 255}, 5, 2)};
    std::unique_ptr<game::TapSequence> record;
    int solved = 0;
    build([&](rt::Clip& clip, int frame) {
        if (frame != 1) return;
        record = std::make_unique<game::TapSequence>(clip, member, [&] { ++solved; });
        record->reset();
        record->armButtons();
    });
    EXPECT_EQ(part("hh").currentFrame(), 1) << "the marker waits for both clues";
    flags().round_seen = true;
    for (const char* name : {"m1", "m2", "m3"}) {
        tap(part(name));
        // Long enough for the squeeze of the last tap, which locks input for 0.1 s, to be over. A
        // tap sent sooner would be lost.
        wait(250);
    }
    EXPECT_EQ(part("m1").currentFrame(), 1) << "the buttons do not play";
    EXPECT_EQ(part("m3").filters.size(), 1u) << "each tapped button keeps its glow";
    EXPECT_EQ(solved, 0) << "one clue of two is not enough";

    flags().sheet_seen = true;
    // Entering frame 1 again replaces the record with a new one for the new clip. The marker and
    // the entry therefore start from the flags as they stand now.
    reopen();
    EXPECT_EQ(part("hh").currentFrame(), 2);
    EXPECT_TRUE(part("m1").filters.empty()) << "a fresh panel glows nowhere";
    for (const char* name : {"m1", "m2", "m3"}) {
        tap(part(name));
        wait(250);
    }
    EXPECT_EQ(solved, 1);
    EXPECT_TRUE(flags().round_used);
}

// A record of several stages is judged by its owner after every tap; a
// button tapped twice carries one marker.
TEST_F(SharedMoves, TheOwnerCanJudgeTheTapRecordItself) {
    // Here the buttons play as well as glow. The solution and its flag are still given but must
    // not be used once the owner judges.
    const game::TapSequenceMember member{3, "m1m2m3", {}, &MyVar::lights_used, true,
                                         rt::Filter::glow(rt::Color{255, 255, 0, 255}, 5, 2)};
    std::unique_ptr<game::TapSequence> record;
    std::vector<std::string> judged;
    build([&](rt::Clip& clip, int frame) {
        if (frame != 1) return;
        record = std::make_unique<game::TapSequence>(clip, member, [] { FAIL() << "the member's solution is not used"; });
        // Called after each tap with the tap already added to the record, so the first call sees
        // "m1" and not an empty text.
        record->judgeWith([&] { judged.push_back(record->str); });
        record->reset();
        record->armButtons();
    });
    // The third tap completes the member's own solution and must set off nothing. The fourth
    // repeats m3, which lengthens the record past three names but must not add a second glow.
    for (const char* name : {"m1", "m2", "m3", "m3"}) {
        tap(part(name));
        wait(300);
    }
    EXPECT_EQ(judged, (std::vector<std::string>{"m1", "m1m2", "m1m2m3", "m1m2m3m3"}));
    EXPECT_FALSE(flags().lights_used);
    EXPECT_EQ(part("m3").filters.size(), 1u);
}

// ---- Stack use ----

const game::StackUse kHandles{"w1", game::Item::Handle, {&MyVar::handle_hitted1, &MyVar::handle_hitted2}};

// The callback receives the number of the part just filled, counted from 1. Two units and two
// parts let the test follow both an ordinary use and the last one.
TEST_F(SharedMoves, AStackUseSpendsOneUnitPerClickAndTheLastRemovesTheItem) {
    std::vector<int> placed;
    build([&](rt::Clip& clip, int frame) {
        if (frame == 1) game::stackUseSpot(clip, kHandles, [&](int k) { placed.push_back(k); });
    });
    ads().fields.array = {4, 6};
    // The number of units left in the stack. The bar holds the item's id once, however many units
    // there are.
    flags().IconCount = 2;
    tap(part("w1"));
    EXPECT_TRUE(placed.empty()) << "nothing selected: nothing happens";
    EXPECT_EQ(game->sound().log(), std::vector<std::string>{"play:refuse"}) << "but the tap is answered";

    game->sound().clear();
    select(4);
    tap(part("w1"));
    EXPECT_EQ(placed, std::vector<int>{1});
    EXPECT_TRUE(flags().handle_hitted1);
    EXPECT_EQ(flags().IconCount, 1);
    // An item's clip stands on frame 1 while it is not selected, so the next use needs a new
    // selection.
    EXPECT_EQ(barItem(4).currentFrame(), 1) << "the handle is no longer selected";
    EXPECT_EQ(ads().fields.array, (game::IntList{4, 6})) << "one unit is left in the bar";
    EXPECT_EQ(game->sound().log(), std::vector<std::string>{"play:numtext"});

    // A wrong item must neither fill a part nor use up a unit, so the count of 1 is still there
    // for the last use.
    select(6);
    tap(part("w1"));
    EXPECT_EQ(placed.size(), 1u) << "another item selected: nothing happens";
    EXPECT_TRUE(game::showsRefusal(part("w1")));

    select(4);
    tap(part("w1"));
    EXPECT_EQ(placed, (std::vector<int>{1, 2}));
    EXPECT_EQ(flags().IconCount, 0);
    EXPECT_EQ(ads().fields.array, game::IntList{6}) << "the last unit takes the item out of the bar";
}

// Separates two reasons for doing nothing: a selected item with no unit left, and units left with
// no part to fill.
TEST_F(SharedMoves, AStackUseWithNoUnitLeftOrNoFreePartDoesNothing) {
    std::vector<int> placed;
    build([&](rt::Clip& clip, int frame) {
        if (frame == 1) game::stackUseSpot(clip, kHandles, [&](int k) { placed.push_back(k); });
    });
    ads().fields.array = {4};
    select(4);
    tap(part("w1"));
    EXPECT_TRUE(placed.empty()) << "a count of 0";
    flags().IconCount = 3;
    // With both flags set, three units in the stack must stay untouched.
    flags().handle_hitted1 = flags().handle_hitted2 = true;
    // Drops the sounds of the tap before, so that the last check hears only the tap on the full
    // fitting.
    game->sound().clear();
    tap(part("w1"));
    EXPECT_TRUE(placed.empty()) << "every part is filled";
    EXPECT_EQ(flags().IconCount, 3);
    EXPECT_TRUE(game->sound().log().empty()) << "a full fitting is not refused";
}

// ---- Staged clip ----

struct StageCase {
    const char* name;
    std::vector<bool MyVar::*> flags;
    // The frame on which the clip must come to rest for these flags.
    int frame;
};

class StagedRestore : public SharedMoves, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StagedRestore, ArrivesAtTheFurthestStageItsFlagsAllow) {
    // No frame handler is needed, because the staged clip is driven by its plan.
    build({}, "Staged");
    for (auto flag : GetParam().flags) flags().*flag = true;
    // The flags were set after the clip had already entered its first stage, and the plan's jumps
    // are taken on arrival, so a new clip is needed to see them. With both flags set, the first
    // stage lists the jump to 9 ahead of the one to 5, so 9 wins.
    reopen();
    EXPECT_EQ(host().currentFrame(), GetParam().frame);
    EXPECT_FALSE(host().isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, StagedRestore,
                         ::testing::Values(StageCase{"Fresh", {}, 1}, StageCase{"Opened", {&MyVar::machine_clicked}, 5},
                                           StageCase{"Used", {&MyVar::machine_clicked, &MyVar::weight_hitted}, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// Plays the plan from end to end: a tap, a locked span, an item use, another locked span and the
// pick-up at the end.
TEST_F(SharedMoves, AStagedClipPlaysLockedBetweenItsStages) {
    build({}, "Staged");
    ads().fields.array = {6};
    tap(part("w1"));
    EXPECT_TRUE(flags().machine_clicked);
    EXPECT_EQ(host().currentFrame(), 2);
    EXPECT_TRUE(locked());
    // The tap started the clip on frame 2, where the lock begins. Two ticks bring it to 4, the
    // last frame of the span, which releases the lock one frame before the stage on 5.
    game->stage().runTicks(2);
    EXPECT_EQ(host().currentFrame(), 4);
    EXPECT_FALSE(locked()) << "unlocked on the span's last frame";
    game->stage().runTicks(1);
    EXPECT_EQ(host().currentFrame(), 5);
    EXPECT_FALSE(host().isPlaying());

    // The spot is still on screen at the second stage. If it still acted, the clip would jump back
    // to frame 2.
    tap(part("w1"));
    EXPECT_EQ(host().currentFrame(), 5) << "the first stage's spot acted once";
    tap(part("w2"));
    EXPECT_FALSE(flags().weight_hitted) << "the weight is not selected";
    select(6);
    tap(part("w2"));
    EXPECT_TRUE(flags().weight_hitted);
    EXPECT_TRUE(ads().fields.array.empty());
    // The item use started the clip on frame 6, so three ticks take it through 7 and 8 to the last
    // stage on 9.
    game->stage().runTicks(3);
    EXPECT_EQ(host().currentFrame(), 9);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(part("sk").visible);
    // The press alone picks the paper up; no release is sent before the checks. The spot lies at
    // 500,100.
    game->stage().pointerDown(505, 105);
    EXPECT_TRUE(flags().paper_taken);
    EXPECT_FALSE(part("sk").visible);
}

// ---- The holder's back button ----

TEST_F(SharedMoves, AZoomedViewHidesTheNearestHoldersBackButton) {
    // The close-up does not hold the back button itself. It belongs to the holder two levels up,
    // which both calls have to find from the clip they are given.
    build([](rt::Clip& clip, int frame) {
        if (frame == 5) game::showInnerScreen(clip, "dd", 1);
        if (frame == 1) game::showMainView(clip);
    });
    // The holder stays on screen throughout, so this reference remains good while the close-up
    // changes frames.
    rt::Clip& back = *ads().screen.child("holder")->child("Down_btn");
    host().gotoAndStop(5);
    EXPECT_FALSE(back.visible);
    // Leaving the inner screen goes to frame 1, whose handler shows the main view and with it the
    // button.
    tap(part("dd"));
    EXPECT_EQ(host().currentFrame(), 1);
    EXPECT_TRUE(back.visible);
}

}  // namespace
