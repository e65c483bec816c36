// Music and effects on the real game root standing in the room "main" of a
// new game: what each hold keeps silent, and what the mute choices change.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"
#include "game/game.h"

namespace {

using Log = std::vector<std::string>;

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    return art;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        game().fields.gametimeStart = true;
        game().screen.root().gotoAndStop("main");
        arrival_ = headless_.sound().log();
        headless_.sound().clear();
    }

    game::Game& game() { return headless_.stage().context<game::Game>(); }
    game::Audio& audio() { return game().audio; }
    const Log& sounds() { return headless_.sound().log(); }
    void clearSounds() { headless_.sound().clear(); }

    Log arrival_;  // the sounds of reaching the room

private:
    platform::TempFolder store_;
    driver::HeadlessGame headless_{gameArt(), {store_.path(), false, 0}};
};

TEST_F(AudioTest, TheFirstRoomStartsTheMusicLoop) { EXPECT_EQ(arrival_, Log{"loop:bgSound"}); }

TEST_F(AudioTest, MusicRestartsOnlyWhenNothingHoldsIt) {
    const struct {
        const char* why;
        void (*hold)(game::Game&);
    } holds[] = {
        {"no game in progress", [](game::Game& a) { a.fields.gametimeStart = false; }},
        {"in the background", [](game::Game& a) { a.fields.timedeactive = true; }},
        {"offline notice up", [](game::Game& a) { a.vars.monVal = true; }},
        {"opening the walkthrough", [](game::Game& a) { a.vars.Hint_clicked = true; }},
        {"music switched off", [](game::Game& a) { a.fields.bg_mut = true; }},
    };
    for (const auto& h : holds) {
        game().fields.gametimeStart = true;
        game().fields.timedeactive = game().fields.bg_mut = false;
        game().vars.monVal = game().vars.Hint_clicked = false;
        h.hold(game());
        clearSounds();
        audio().resumeMusic();
        EXPECT_EQ(sounds(), Log{}) << h.why;
    }
    game().fields.bg_mut = false;
    clearSounds();
    audio().resumeMusic();
    EXPECT_EQ(sounds(), (Log{"stopall", "loop:bgSound"}));
}

TEST_F(AudioTest, EffectsSwitchedOffAreSilentWhileTheMusicIsNotTouched) {
    audio().playSound("object");
    game().fields.ef_mut = true;
    audio().playSound("button");
    audio().playSound("numtext");
    EXPECT_EQ(sounds(), Log{"play:object"});
}

TEST_F(AudioTest, TheMusicToggleShowsOnWhenTheMusicStartsAgain) {
    rt::Clip* toggle = game().screen.child("mute_bg")->child("bg_snd");
    toggle->gotoAndStop(2);
    audio().switchMusicOn();
    EXPECT_EQ(toggle->currentFrame(), 1);
    EXPECT_EQ(sounds(), Log{"loop:bgSound"});
}

}  // namespace
