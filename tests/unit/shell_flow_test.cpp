// The root's screen flow where it touches the game state: the level-complete
// screen stops the game, play-again starts every value afresh.

#include <gtest/gtest.h>

#include "state_fixture.h"

namespace {

using testing_state::BareGame;
using testing_state::playSomeGame;

// Values are first moved away from their starts, then playAgain is called from finalpages. The
// checks compare with freshly built objects where they can, so a field the reset misses shows up
// as a leftover.
TEST(PlayAgain, ResetsEveryFlagAndFieldAndErasesTheSavedGame) {
    BareGame game;
    game::Game& ads = game.ads();
    playSomeGame(ads);
// playSomeGame leaves the flags at index 1, 4, 7 and so on false, and a flag that is already false
// proves nothing about a reset, so all of them are raised here.
#define SIXROOMS_RAISE_FLAG(n) ads.vars.n = true;
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_RAISE_FLAG)
#undef SIXROOMS_RAISE_FLAG
    ads.vars.monVal = ads.vars.yes_Clicked = ads.vars.no_Clicked = ads.vars.screenDismiss = true;
    ads.fields.bg_mut = ads.fields.ef_mut = ads.fields.mutStart = true;
    ads.fields.total = 3;
    // Without a stored game the zero size checked at the end would prove no erasure. The write
    // goes through because playSomeGame set once, which save needs.
    ads.save.save();
    ads.screen.root().gotoAndStop("finalpages");
    ads.playAgain();

    const game::MyVar start;
#define SIXROOMS_START_FLAG(n) EXPECT_FALSE(ads.vars.n) << #n;
// The macro's value argument goes unused: the fresh MyVar supplies the expected value.
#define SIXROOMS_START_FIELD(type, n, value) EXPECT_EQ(ads.vars.n, start.n) << #n;
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_START_FLAG)
    SIXROOMS_SAVED_FIELDS(SIXROOMS_START_FIELD)
#undef SIXROOMS_START_FLAG
#undef SIXROOMS_START_FIELD
    EXPECT_FALSE(ads.vars.monopen) << "no offline notice on the menu";
    EXPECT_FALSE(ads.vars.monVal || ads.vars.Hint_clicked || ads.vars.yes_Clicked || ads.vars.no_Clicked ||
                 ads.vars.screenDismiss);
    EXPECT_TRUE(ads.vars.onLoaderStart) << "set again by the menu";

    const game::GameFields fresh;
    const game::GameFields& f = ads.fields;
    EXPECT_TRUE(f.array.empty() && f.backArray.empty() && f.puzzlearry.empty() && f.arr.empty() && f.dummyarry.empty());
    EXPECT_EQ(f.clueArr, fresh.clueArr);
    EXPECT_EQ(std::vector({f.objectTaken, f.timerunss, f.score, f.ans, f.gesec, f.sub, f.mm}), std::vector(7, 0));
    EXPECT_EQ(f.min, "0");
    EXPECT_EQ(f.sec, "0");
    EXPECT_FALSE(f.once || f.mutStart || f.bg_mut || f.ef_mut);
    EXPECT_EQ(f.total, 46);
    EXPECT_EQ(f.ksk, 11) << "not among the fields a new game resets";
    // Left as the score screen set them.
    EXPECT_EQ(f.timeCnt, 480);
    EXPECT_TRUE(f.LevelCompletbg);
    EXPECT_FALSE(f.gametimeStart);

    EXPECT_EQ(game.storedSize(), 0u);
    EXPECT_EQ(ads.screen.root().currentLabel(), "playpage");
    EXPECT_FALSE(ads.clock.countdownRunning());
}

TEST(LevelComplete, StopsBothClocksAndUnlocksInput) {
    BareGame game;
    game::Game& ads = game.ads();
    ads.fields.gametimeStart = true;
    // Both clocks run and input is locked beforehand, so the checks below can only pass if
    // finishLevelComplete changed all three.
    ads.clock.startCountdownAfresh();
    ads.clock.startPlayClock();
    ads.screen.lockInput();
    ads.fields.FinalAdShow = true;
    ads.finishLevelComplete();
    EXPECT_EQ(ads.screen.root().currentLabel(), "finalpages");
    EXPECT_FALSE(ads.fields.FinalAdShow);
    EXPECT_FALSE(ads.clock.playClockRunning());
    EXPECT_FALSE(ads.clock.countdownRunning());
    EXPECT_TRUE(ads.screen.root().mouseEnabled && ads.screen.root().mouseChildren);
    EXPECT_TRUE(ads.fields.LevelCompletbg);

    // The second route to the end of the sequence changes nothing.
    ads.screen.root().gotoAndStop("main");
    // The first call left FinalAdShow false. Moving the root to main first makes a repeated jump
    // to finalpages visible.
    ads.finishLevelComplete();
    EXPECT_EQ(ads.screen.root().currentLabel(), "main");
}

}  // namespace
