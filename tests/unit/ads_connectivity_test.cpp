// The connectivity check run by its clip: a game started in this run is held
// as soon as the clip finds the device offline, and the notice follows 2 s
// later, with no network-change event needed.

#include <gtest/gtest.h>

#include <filesystem>

#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"
#include "game/game.h"

namespace {

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    return art;
}

TEST(ConnectivityClip, ItsFirstFrameRunsTheCheck) {
    platform::TempFolder store;
    driver::HeadlessGame game(gameArt(), {store.path(), false, 0});
    game.stage().advanceBy(8000);
    auto& ads = game.stage().context<game::Game>();
    ASSERT_EQ(ads.screen.root().currentLabel(), "playpage");

    // Lost on the menu before any game: the change event's check holds nothing.
    game.network().setActive(false);
    ASSERT_FALSE(ads.vars.monVal);

    // A game counts as started now; only the clip can notice the loss.
    ads.vars.monopen = true;
    rt::Clip* check = ads.screen.root().addChild(game.stage().instantiate("Symbol6copy11_549", "check"));
    check->enter();
    EXPECT_TRUE(ads.vars.monVal) << "the clocks hold at once";
    EXPECT_FALSE(check->isPlaying());
    game.sound().clear();
    game.stage().advanceBy(2000);
    EXPECT_TRUE(ads.screen.child("popUp")->visible);
    EXPECT_EQ(game.sound().log(), std::vector<std::string>{"stopall"});
}

}  // namespace
