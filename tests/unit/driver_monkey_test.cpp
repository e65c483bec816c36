// Random play: the checks catch what a player would notice, and a run is
// the same every time for the same seed.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "driver/monkey.h"
#include "driver/monkey_steps.h"
#include "driver/play_invariants.h"
#include "runtime/art_loader.h"
#include "driver_fixture.h"

namespace {

using testing_driver::DriverFixture;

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
        DriverFixture f;
        driver::PlayInvariants invariants;
        // The snapshot has to come before the script line, since afterStep judges the step that
        // lies between the two calls.
        invariants.beforeStep(f.game);
        // The line itself must be accepted; a refused one would leave the game unbroken and the
        // check below with nothing to find.
        ASSERT_EQ(f.run(std::string(state.setUp) + "\n").status, 0) << state.setUp;
        const std::string problem = invariants.afterStep(f.game).problem;
        EXPECT_NE(problem.find(state.problem), std::string::npos) << state.setUp << " -> " << problem;
    }
}

TEST(MonkeyChecks, HeldItemsAndCountsInRangeAreFine) {
    DriverFixture f;
    driver::PlayInvariants invariants;
    invariants.beforeStep(f.game);
    // Items 1 and 46 are the ends of the allowed range, as 0 and 47 are reported in the table
    // above.
    f.run("set field array [46, 1, 12]\nset flag IconCount2 2\n");
    EXPECT_EQ(invariants.afterStep(f.game).problem, "");
}

TEST(MonkeyChecks, TheInputLockMayNotStayOnWhileNothingAnimates) {
    DriverFixture f;
    rt::Clip& root = f.game.stage().root();
    // The spinner plays from launch and would count as something animating, so it is stopped to
    // leave the stage still.
    f.clip("spinner").stop();
    driver::PlayInvariants invariants;
    root.mouseEnabled = root.mouseChildren = false;
    // Five steps of 1000 ms bring the lock to 5000 ms without a report, and the sixth, after the
    // loop, makes 6000 and is reported. The same PlayInvariants object has to span all the steps,
    // because the lock time adds up across them.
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
    // The lock is never released, and eight seconds is longer than the five allowed on a still
    // stage, so the moving panel alone keeps the report empty.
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
    // The end comes straight from the device between the two calls, with no tap or key in the step
    // that could count as the player asking.
    f.game.device().endProgram();
    const driver::Breach breach = invariants.afterStep(f.game);
    EXPECT_EQ(breach.problem, "the program ended without the player asking to leave");
    // Besides the message, a breach carries a script line stating the broken rule as an expect.
    EXPECT_EQ(breach.check, "expect ended == false");
}

const rt::ArtLibrary& gameArt() {
    // Loaded once, on the first call, from the art folder of the source tree rather than from the
    // sample art that DriverFixture uses.
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    return art;
}

TEST(Monkey, TheSameSeedPlaysTheSameSteps) {
    DriverFixture f;
    driver::MonkeySteps a(7), b(7), c(8);
    std::vector<std::string> first, second, other;
    // The lines are collected and not run, so all three generators look at the same unchanged
    // stage and differ only by their seed.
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
    // The 300 and the 5 come back in the report as step count and seed. The script path is handed
    // over so that the last check can show a good run leaves no file there.
    EXPECT_EQ(driver::runMonkey(gameArt(), {300, 5, {}, script}, out), 0) << out.str();
    EXPECT_EQ(out.str(), "monkey: 300 steps with seed 5, every check held\n");
    EXPECT_FALSE(std::filesystem::exists(script));
}

}  // namespace
