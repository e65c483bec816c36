// The walkthrough button: silence, the page opened in the browser, the
// prompt kept hidden; wired wherever the first-room set-up runs.

#include <string>

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using testing_world::WorldGame;

void expectPageOpenedInSilence(WorldGame& world) {
    game::Game& ads = world.game();
    EXPECT_EQ(world.headless.sound().log(), std::vector<std::string>{"stopall"});
    EXPECT_EQ(world.headless.browser().log(), std::vector<std::string>{ads.services.settings.walkthroughUrl});
    EXPECT_FALSE(ads.vars.Hint_clicked);
    EXPECT_FALSE(ads.vars.yes_Clicked);
    EXPECT_FALSE(world.clip("watch_vid").visible);
}

TEST(Walkthrough, AClickStopsAllSoundAndOpensThePage) {
    WorldGame world;
    world.headless.sound().clear();
    world.tap("walk_btn");
    expectPageOpenedInSilence(world);
}

// The first-room set-up arms the button in whatever room a game or a
// continue begins; "main" arms it on every arrival.
TEST(Walkthrough, TheButtonIsArmedByTheSetUpInAnyRoomAndByMain) {
    struct Arrival {
        const char* room;
        bool setUpRuns;
    };
    for (const Arrival& a : {Arrival{"f1", true}, Arrival{"f3", true}, Arrival{"f5", true}, Arrival{"main", false}}) {
        WorldGame world;
        world.enter(a.room == std::string("main") ? "f2" : "main");
        world.clip("walk_btn").disarm(rt::PointerEvent::Click, "walk_fun");
        world.game().fields.once = !a.setUpRuns;
        world.enter(a.room);
        world.headless.sound().clear();
        world.tap("walk_btn");
        expectPageOpenedInSilence(world);
    }
}

TEST(Walkthrough, EachClickOpensThePageAgain) {
    WorldGame world;
    world.tap("walk_btn");
    world.tap("walk_btn");
    EXPECT_EQ(world.headless.browser().log().size(), 2u);
}

// Hint_clicked is spent before the next tick, so it holds neither the clock
// nor the music; the background does that while the browser is in front.
TEST(Walkthrough, TheClockCountsOnWhileTheGameStaysInFront) {
    WorldGame world;
    world.stage().advanceBy(2000);
    const int before = world.game().fields.timerunss;
    world.tap("walk_btn");
    world.stage().advanceBy(3000);
    EXPECT_EQ(world.game().fields.timerunss, before + 3);
}

TEST(Walkthrough, ThePromptNeverShows) {
    WorldGame world;
    for (const char* room : {"main", "f1", "f2", "f3", "f4", "f5"}) {
        world.enter(room);
        EXPECT_FALSE(world.clip("watch_vid").visible) << room;
    }
    world.game().help.askForWalkthrough();
    EXPECT_FALSE(world.clip("watch_vid").visible);
}

// The yes mark alone opens nothing: the page needs a walkthrough click.
TEST(Walkthrough, PlayVideoActsOnlyOnTheYesMarkAndAPendingClick) {
    WorldGame world;
    game::Game& ads = world.game();
    ads.vars.yes_Clicked = true;
    ads.help.answerPrompt();
    EXPECT_FALSE(ads.vars.yes_Clicked);
    EXPECT_TRUE(world.headless.browser().log().empty());
    ads.vars.Hint_clicked = true;
    ads.help.answerPrompt();
    EXPECT_TRUE(world.headless.browser().log().empty());
    EXPECT_TRUE(ads.vars.Hint_clicked);
    ads.help.openWalkthrough();
    EXPECT_EQ(world.headless.browser().log().size(), 1u);
}

}  // namespace
