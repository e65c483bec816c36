// The interstitial's continuations and the advert client's events on the
// real game root, with the logging advert client and with none: the step
// each advert reason calls for comes 800 ms after the show either way.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"
#include "game/game.h"

namespace {

using Log = std::vector<std::string>;

// Loaded on the first call and kept until the program ends, so the library outlives each game
// built on it and the tests share one load.
const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    return art;
}

// One running game with its own fresh store folder. Tests build a new one per case, so flags and
// saves from one case can't reach the next.
class Game {
public:
    // With fakeAds false there is no advert client at all, so client() may be null and the log
    // helpers below allow for it.
    explicit Game(bool fakeAds) : headless_(gameArt(), {store_.path(), fakeAds, 0}) {}

    game::Game& ads() { return headless_.stage().context<game::Game>(); }
    rt::Stage& stage() { return headless_.stage(); }
    platform::FakeAdClient* client() { return headless_.fakeAds(); }
    // Without a client this gives an empty log, so a test can compare logs in the same way for
    // both set-ups.
    Log adLog() { return client() ? client()->log() : Log{}; }
    void clearAdLog() {
        if (client()) client()->clear();
    }
    bool ended() { return headless_.device().ended(); }

private:
    // Must stay declared before headless_: members are built in declaration order, and headless_
    // is given this folder's path. On the way out the game goes first, then its folder.
    platform::TempFolder store_;
    driver::HeadlessGame headless_;
};

// One row per advert reason. The test expects continued to be false until the delay is over, so
// arise must not leave the root in the state that continued looks for.
struct Reason {
    const char* name;
    // Puts the root where the reason arises and sets it.
    std::function<void(game::Game&)> arise;
    // True once the reason's continuation has run.
    std::function<bool(game::Game&)> continued;
};

const std::vector<Reason>& reasons() {
    static const std::vector<Reason> table = {
        {"loader", [](game::Game& a) { a.fields.LoaderAdShow = true; },
         [](game::Game& a) { return a.screen.root().currentLabel() == "playpage"; }},
        {"final",
         [](game::Game& a) {
             // The root moves to "f5" before nMc is looked up. The result is used without a null
             // check, so nMc has to exist on that frame.
             a.screen.root().gotoAndStop("f5");
             a.screen.child("nMc")->gotoAndStop("a2");
             a.fields.FinalAdShow = true;
         },
         [](game::Game& a) { return a.screen.root().currentLabel() == "finalpages"; }},
        {"exit",
         [](game::Game& a) {
             // The continuation must both show ext_level and raise isBackground; either one alone
             // does not count as continued.
             a.screen.root().gotoAndStop("playpage");
             a.fields.ExitAdShow = true;
         },
         [](game::Game& a) { return a.screen.child("ext_level")->visible && a.fields.isBackground; }},
    };
    return table;
}

// Two client set-ups times three reasons make six runs, each on a new game.
TEST(Interstitial, EachReasonContinuesAfter800MsWithOrWithoutAnAdvertClient) {
    for (bool fake : {true, false})
        for (const Reason& reason : reasons()) {
            SCOPED_TRACE(std::string(reason.name) + (fake ? ", fake client" : ", no client"));
            Game game(fake);
            reason.arise(game.ads());
            // Drops the calls logged during start-up and by arise, so that the comparison below
            // sees only what the show itself does.
            game.clearAdLog();
            game.ads().adverts.showPendingInterstitial();
            EXPECT_EQ(game.adLog(), fake ? Log{"interstitial.show"} : Log{});
            EXPECT_EQ(game.ads().fields.adStatus, fake) << "only a shown advert counts";
            // The delay is pinned from both sides: nothing at 799 ms, done at 799 + 1 = 800 ms.
            game.stage().advanceBy(799);
            EXPECT_FALSE(reason.continued(game.ads()));
            game.stage().advanceBy(1);
            EXPECT_TRUE(reason.continued(game.ads()));
        }
}

// With isBackground up, the pending call disposes of the interstitial instead of showing it and
// clears ExitAdShow.
TEST(Interstitial, WhileTheExitDialogIsUpNothingShowsAndNothingFollows) {
    Game game(true);
    game::Game& ads = game.ads();
    ads.screen.root().gotoAndStop("playpage");
    ads.fields.isBackground = true;
    ads.fields.ExitAdShow = ads.fields.LoaderAdShow = true;
    game.clearAdLog();
    ads.adverts.showPendingInterstitial();
    EXPECT_EQ(game.adLog(), Log{"interstitial.dispose"});
    EXPECT_FALSE(ads.fields.ExitAdShow) << "the dialog on screen answers the exit already";
    // Lowered before time runs on, so the 1000 ms, longer than the 800 ms delay, pass with no
    // dialog flag set. An exit continuation left waiting would show ext_level in that time.
    ads.fields.isBackground = false;
    game.stage().advanceBy(1000);
    EXPECT_EQ(ads.screen.root().currentLabel(), "playpage");
    EXPECT_FALSE(ads.screen.child("ext_level")->visible);
}

// A failed banner is disposed of, prepared and requested again, but the request is left out while
// isBackground is up. An interstitial that failed or closed is prepared and requested without a
// dispose. A closed banner and a loaded interstitial cause no calls.
TEST(AdvertEvents, FailedAndClosedAdvertsAreAskedForAgain) {
    const struct {
        const char* what;
        platform::AdEvent event;
        platform::AdKind kind;
        bool dialogUp;
        Log calls;
    } cases[] = {
        {"failed banner", platform::AdEvent::Failed, platform::AdKind::Banner, false,
         {"banner.dispose", "banner.init", "banner.request"}},
        {"failed banner, dialog up", platform::AdEvent::Failed, platform::AdKind::Banner, true,
         {"banner.dispose", "banner.init"}},
        {"failed interstitial", platform::AdEvent::Failed, platform::AdKind::Interstitial, false,
         {"interstitial.init", "interstitial.request"}},
        {"closed interstitial", platform::AdEvent::Closed, platform::AdKind::Interstitial, false,
         {"interstitial.init", "interstitial.request"}},
        {"closed banner", platform::AdEvent::Closed, platform::AdKind::Banner, false, {}},
        {"loaded interstitial", platform::AdEvent::Loaded, platform::AdKind::Interstitial, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game game(true);
        game.ads().fields.isBackground = c.dialogUp;
        // Starts true so that the last check can see it cleared: a Closed event of either kind
        // clears it, while Failed and Loaded leave it alone.
        game.ads().fields.adStatus = true;
        game.clearAdLog();
        game.client()->inject(c.event, c.kind);
        EXPECT_EQ(game.adLog(), c.calls);
        EXPECT_EQ(game.ads().fields.adStatus, c.event != platform::AdEvent::Closed);
    }
}

TEST(AdvertStartUp, StartsTheClientPreparesTheBannerAndPreloads) {
    Game game(true);
    const Log start = game.adLog();
    // Has to be fatal: the next check forms start.begin() + 4, which is only valid with at least
    // four entries.
    ASSERT_GE(start.size(), 4u);
    EXPECT_EQ(Log(start.begin(), start.begin() + 4),
              (Log{"start", "banner.init", "interstitial.init", "interstitial.request"}));
    // Counts over the whole log, not just the first four calls, so a banner request later in
    // start-up fails too.
    EXPECT_EQ(std::count(start.begin(), start.end(), "banner.request"), 0) << "not requested before a game";
}

TEST(QuitButton, EndsTheProgramAtOnceWithoutSaving) {
    Game game(false);
    game::Game& ads = game.ads();
    ads.fields.once = true;
    rt::Clip* quit = ads.screen.root().addChild(game.stage().instantiate("Symbol1copy41_11", "quit"));
    // The press below lands at (375, 228), which is 75 right of and 28 below the clip's origin.
    // Moving the clip means moving both pointer calls with it.
    quit->x = 300, quit->y = 200;
    quit->enter();
    game.stage().pointerDown(375, 228);
    game.stage().pointerUp(375, 228);
    EXPECT_TRUE(game.ended());
    // The store folder is new for this game, so a size of 0 means that neither the start nor the
    // quit wrote a save.
    EXPECT_EQ(ads.save.so().storedSize(), 0u);
}

}  // namespace
