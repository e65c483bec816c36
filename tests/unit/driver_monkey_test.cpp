// Random play: the checks catch what a player would notice, and a run is
// the same every time for the same seed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/monkey.h"
#include "driver/monkey_steps.h"
#include "driver/play_invariants.h"
#include "driver/script_runner.h"
#include "platform/common/file_record.h"
#include "runtime/art_loader.h"
#include "driver_fixture.h"

namespace {

using testing_driver::DriverFixture;

// One way to break the game, as a single script line that the test plays as if it were a step, and
// the words the report must contain. The match is by substring, so the rest of the report may
// change freely.
struct BrokenState {
    const char* setUp;
    const char* problem;  // part of the report
};

TEST(MonkeyChecks, ABrokenPromiseToThePlayerIsReported) {
    const BrokenState broken[] = {
        {"set field array [5, 12, 5]", "holds item 5 twice"},
        {"set field array [0]", "holds no item 0"},
        {"set field array [47]", "holds no item 47"},
        {"set flag IconCount1 -1", "the stack count IconCount1 is -1"},
    };
    for (const BrokenState& state : broken) {
        // A new game and new checks for each case, so that a state broken by one row cannot show
        // up in the report of the next.
        DriverFixture f;
        driver::PlayInvariants invariants;
        // The set command runs between beforeStep and afterStep, so the checks see it as the step
        // that broke the game. Its status must be 0, since a refused command would leave nothing
        // to report.
        invariants.beforeStep(f.game);
        ASSERT_EQ(f.run(std::string(state.setUp) + "\n").status, 0) << state.setUp;
        const std::string problem = invariants.afterStep(f.game).problem;
        EXPECT_NE(problem.find(state.problem), std::string::npos) << state.setUp << " -> " << problem;
    }
}

TEST(MonkeyChecks, HeldItemsAndCountsInRangeAreFine) {
    DriverFixture f;
    driver::PlayInvariants invariants;
    invariants.beforeStep(f.game);
    // 1 and 46 are the ends of the range that the cases above overstep with 0 and 47, so a limit
    // moved by one fails one of the two tests.
    f.run("set field array [46, 1, 12]\nset flag IconCount2 2\n");
    EXPECT_EQ(invariants.afterStep(f.game).problem, "");
}

TEST(MonkeyChecks, TheInputLockMayNotStayOnWhileNothingAnimates) {
    DriverFixture f;
    rt::Clip& root = f.game.stage().root();
    // A running spinner would count as something that animates, and the lock would then be allowed
    // to stay on.
    f.clip("spinner").stop();
    driver::PlayInvariants invariants;
    root.mouseEnabled = root.mouseChildren = false;
    // The same invariants object serves the whole test, since the time of the lock adds up from
    // step to step: five steps of 1000 ms reach 5000 ms and pass, the sixth reaches 6000 ms and is
    // reported.
    for (int second = 1; second <= 5; ++second) {
        invariants.beforeStep(f.game);
        f.run("wait 1000\n");
        EXPECT_EQ(invariants.afterStep(f.game).problem, "") << "a lock of " << second << " s is allowed";
    }
    invariants.beforeStep(f.game);
    f.run("wait 1000\n");
    EXPECT_NE(invariants.afterStep(f.game).problem.find("the input lock has been on for 6000 ms"), std::string::npos);

    // While something moves, the lock is waiting for it.
    f.game.stage().tween(f.clip("panel"), {20, {{rt::Prop::X, 500}}});
    // The lock has not been released since the first loop, so these steps bring it to 14 s; the
    // tween is what keeps the report empty.
    for (int second = 1; second <= 8; ++second) {
        invariants.beforeStep(f.game);
        f.run("wait 1000\n");
        EXPECT_EQ(invariants.afterStep(f.game).problem, "");
    }
}

TEST(MonkeyChecks, TheProgramMayEndOnlyWhenThePlayerAsks) {
    DriverFixture f;
    f.run("wait 100\n");
    f.game.stage().root().gotoAndStop(2);
    driver::PlayInvariants invariants;
    invariants.beforeStep(f.game);
    // The program ends straight through the device, with no tap or key in the step, so nothing
    // here counts as the player asking. The breach also carries the broken rule as a script line.
    f.game.device().endProgram();
    const driver::Breach breach = invariants.afterStep(f.game);
    EXPECT_EQ(breach.problem, "the program ended without the player asking to leave");
    EXPECT_EQ(breach.check, "expect ended == false");
}

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    return art;
}

TEST(Monkey, TheSameSeedPlaysTheSameSteps) {
    DriverFixture f;
    driver::MonkeySteps a(7), b(7), c(8);
    std::vector<std::string> first, second, other;
    // None of the returned lines is played, so the three sources see the same unchanged screen
    // throughout and the seed alone can make them differ.
    for (int i = 0; i < 200; ++i) {
        for (auto& line : a.next(f.game.stage().root())) first.push_back(line);
        for (auto& line : b.next(f.game.stage().root())) second.push_back(line);
        for (auto& line : c.next(f.game.stage().root())) other.push_back(line);
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

TEST(Monkey, AGoodRunReportsItsStepsAndLeavesNoScriptBehind) {
    platform::TempFolder folder;
    const auto script = folder.path() / "steps.script";
    std::ostringstream out;
    EXPECT_EQ(driver::runMonkey(gameArt(), {300, 5, {}, script, false, {}}, out), 0) << out.str();
    EXPECT_EQ(out.str().rfind("monkey: 300 steps with seed 5, every check held\nmonkey: steps in each room: main ", 0), 0u)
        << out.str();
    EXPECT_FALSE(std::filesystem::exists(script));
}

// A saved game in room "f2" with the red stone taken, in `store`.
void saveAGameInF2(const std::filesystem::path& store) {
    // The game saves on deactivate, and the expect line reads the value back from the store, so a
    // save that did not happen shows up here before the tests that build on it.
    driver::HeadlessGame game(gameArt(), {store, false, 0});
    std::istringstream script("new-game\nset flag stone_taken true\nset flag lastFrame 6\ndeactivate\n"
                              "expect store lastFrame == 6\n");
    std::ostringstream out;
    ASSERT_EQ(driver::runScript(game, script, out), 0) << out.str();
}

TEST(Monkey, AContinuedRunStartsInTheSavedGameAndNeverErasesIt) {
    platform::TempFolder folder;
    const auto store = folder.path() / "store";
    saveAGameInF2(store);
    std::ostringstream out;
    driver::MonkeyOptions options{2000, 11, store, folder.path() / "steps.script", true, {}};
    std::string firstRoom;
    // An empty string means that the check holds. value() falls back to false, so a store without
    // the flag counts as erased.
    options.extraCheck = [&](driver::HeadlessGame& game) {
        if (firstRoom.empty()) firstRoom = game.stage().root().currentLabel();
        const auto saved = platform::FileRecord::peek(store, "tarnix");
        return saved.value("stone_taken", false) ? "" : "the saved game was erased";
    };
    EXPECT_EQ(driver::runMonkey(gameArt(), options, out), 0) << out.str();
    EXPECT_EQ(firstRoom, "f2");
    EXPECT_NE(out.str().find("elsewhere 0\n"), std::string::npos) << "every relaunch continues: " << out.str();
}

TEST(Monkey, ContinuingNeedsASavedGame) {
    platform::TempFolder folder;
    std::ostringstream out;
    // Status 2 is a refusal to start, apart from 1 for a broken rule and 0 for a good run.
    EXPECT_EQ(driver::runMonkey(gameArt(), {10, 1, folder.path(), folder.path() / "steps.script", true, {}}, out), 2);
    EXPECT_EQ(out.str(), "monkey: --continue needs a saved game to continue in --store, and there is none in " +
                             folder.path().string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "steps.script"));
}

// The soak's own failure path: a rule planted to break once the clock has
// counted ten seconds is found, named with the seed and the step, and the
// steps left behind play the same game again to the same point.
TEST(Monkey, APlantedBrokenRuleIsFoundAndNamedWithItsSeedAndStep) {
    platform::TempFolder folder;
    const auto store = folder.path() / "store";
    saveAGameInF2(store);
    const auto steps = folder.path() / "steps.script";
    driver::MonkeyOptions options{5000, 3, store, steps, true, {}};
    long long step = 0;
    options.extraCheck = [&](driver::HeadlessGame& game) {
        // Counted once for each step, so that the step number in the report can be compared with
        // it below.
        ++step;
        const game::Inspectable* running = game.game();
        return running && running->field("timerunss").value_or(0) > 10 ? "planted: the clock passed 10 s" : "";
    };
    std::ostringstream out;
    EXPECT_EQ(driver::runMonkey(gameArt(), options, out), 1);
    EXPECT_GT(step, 1);
    EXPECT_EQ(out.str(), "monkey: seed 3, step " + std::to_string(step) + ": planted: the clock passed 10 s\n" +
                             "monkey: the steps so far are in " + steps.string() + "\n");

    const auto replayStore = folder.path() / "replay";
    std::filesystem::create_directory(replayStore);
    // The run continued a saved game, so its steps need that same save: the copy left beside them
    // as steps.script.tarnix.json becomes tarnix.json in a new store. The seed must be the run's
    // own 3 as well.
    std::filesystem::copy_file(std::filesystem::path(steps) += ".tarnix.json", replayStore / "tarnix.json");
    driver::HeadlessGame replay(gameArt(), {replayStore, false, 3});
    std::ifstream script(steps);
    std::ostringstream replayed;
    driver::runScript(replay, script, replayed);
    EXPECT_GT(replay.game()->field("timerunss").value_or(0), 10) << replayed.str();
}

}  // namespace
