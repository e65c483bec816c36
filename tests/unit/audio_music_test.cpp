// Music, effects and the sound panel on a root that holds only the panel
// `mute_bg` (its music toggle `bg_snd`) and the button `mute_btn`.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio.h"
#include "platform/headless/logging_sound.h"
#include "small_screen.h"

namespace {

using Log = std::vector<std::string>;
using testing_rt::at;
using testing_rt::square;

// Checks the game's audio through a sound device that logs each request as text, so a test
// compares that log with the calls it expects. The fixture builds a root with the panel parked at
// `kClosedY`, then hands its screen, the sound log, the shared game fields and a "does play run"
// question to the audio object. Tests set the fields or `playRuns_`, call the audio object or
// press the button, and move time on with `wait`, because the panel needs time to slide.
class AudioTest : public ::testing::Test {
protected:
    using Audio = game::Audio;
    static constexpr float kClosedY = -650;

    static void build(rt::ArtLibrary& art, rt::Symbol& root) {
        art.add(square("Toggle", 2));
        art.add(square("Button", 1));
        rt::Symbol panel;
        panel.name = "Panel";
        panel.placements.push_back(at("bg_snd", "Toggle", 0, 0, 1));
        art.add(std::move(panel));
        root.placements.push_back(at("mute_bg", "Panel", 0, kClosedY, 1));
        root.placements.push_back(at("mute_btn", "Button", 900, 10, 2));
    }

    game::GameFields& fields() { return small_.fields; }
    rt::Clip& panel() { return small_.child("mute_bg"); }
    bool inputLocked() { return !small_.root().mouseEnabled || !small_.root().mouseChildren; }
    const Log& sounds() { return sound_.log(); }

    testing_small::SmallScreen small_{build};
    platform::LoggingSound sound_;
    bool playRuns_ = true;
    // Declared last because it is built from the screen, sound log and fields above it. The lambda
    // reads `playRuns_` at each call, so a test can change the answer after construction.
    Audio audio_{small_.screen(), sound_, small_.fields, [this] { return playRuns_; }};
};

TEST_F(AudioTest, MusicRestartsOnlyWhilePlayRunsAndTheMusicIsOn) {
    const struct {
        const char* why;
        bool playRuns;
        bool musicOff;
        Log heard;
    } cases[] = {
        {"play runs", true, false, {"stopall", "loop:bgSound"}},
        {"play held", false, false, {}},
        {"music switched off", true, true, {}},
    };
    for (const auto& c : cases) {
        playRuns_ = c.playRuns;
        fields().bg_mut = c.musicOff;
        // One log serves all rows, so without this the two calls of the first row would still
        // stand in the rows that expect silence.
        sound_.clear();
        audio_.resumeMusic();
        EXPECT_EQ(sounds(), c.heard) << c.why;
    }
}

TEST_F(AudioTest, EffectsSwitchedOffAreSilentWhileTheMusicIsNotTouched) {
    audio_.playSound("object");
    fields().ef_mut = true;
    audio_.playSound("button");
    audio_.startMusic();
    EXPECT_EQ(sounds(), (Log{"play:object", "loop:bgSound"}));
}

TEST_F(AudioTest, TheMusicToggleShowsOnWhenTheMusicStartsAgain) {
    rt::Clip* toggle = panel().child("bg_snd");
    // Leaves frame 1 first, so that finding the toggle there afterwards proves that
    // `switchMusicOn` moved it.
    toggle->gotoAndStop(2);
    audio_.switchMusicOn();
    EXPECT_EQ(toggle->currentFrame(), 1);
    EXPECT_EQ(sounds(), Log{"loop:bgSound"});
}

// The panel slides in under the input lock and pauses the clock; a second
// press while it is open changes nothing; closing slides it out again.
TEST_F(AudioTest, TheMuteButtonOpensThePanelUnderTheInputLock) {
    audio_.armMuteButton();
    const rt::Point button = {905, 15};
    small_.stage().pointerDown(button.x, button.y);
    EXPECT_TRUE(fields().mutStart);
    EXPECT_TRUE(fields().gametimePause);
    EXPECT_TRUE(inputLocked());
    small_.wait(200);
    EXPECT_FLOAT_EQ(panel().y, Audio::kPanelOpen.y);
    EXPECT_FALSE(inputLocked());

    // The lock has just been released, so a second slide started by this call would show as a new
    // lock.
    audio_.openPanel();
    EXPECT_FALSE(inputLocked());

    audio_.closePanel();
    EXPECT_FALSE(fields().mutStart);
    EXPECT_FALSE(fields().gametimePause);
    EXPECT_TRUE(inputLocked());
    small_.wait(300);
    EXPECT_FLOAT_EQ(panel().y, kClosedY);
    EXPECT_FALSE(inputLocked());
}

}  // namespace
