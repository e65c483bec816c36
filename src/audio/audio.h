#pragma once
// Music, sound effects by asset name, and the sound panel `mute_bg` that the
// button `mute_btn` opens. The player's mute choices live in the game fields
// `bg_mut` and `ef_mut`.

#include <functional>
#include <string>

#include "platform/services.h"
#include "shell/screen.h"
#include "state/game_fields.h"

namespace game {

class Audio {
public:
    static constexpr const char* kMusic = "bgSound";
    static constexpr int kLoopForever = 2147483647;
    // The panel opens here; it closes to where the art places it.
    static constexpr rt::Point kPanelOpen = {0, 0};
    static constexpr double kOpenSeconds = 0.1;
    static constexpr double kCloseSeconds = 0.2;

    // `playRuns` says whether a game runs unheld, so that music may play.
    Audio(const Screen& screen, platform::SoundService& sound, GameFields& fields, std::function<bool()> playRuns)
        : screen_(screen), sound_(sound), fields_(fields), playRuns_(std::move(playRuns)) {}

    // One effect, unless the player switched effects off.
    void playSound(const std::string& name);
    // The music loop from its beginning (first-room set-up).
    void startMusic();
    // Silences the music and every effect.
    void stopAll();
    // Restarts the music when play runs unheld and the music is not
    // switched off (the design's soundFun_new).
    void resumeMusic();
    // Starts the music and shows the panel's music toggle as on.
    void switchMusicOn();

    // First-room set-up: `mute_btn` opens the panel on a press (the
    // handler keeps the design's name mutefun).
    void armMuteButton();
    // Opens the panel; does nothing while it is open.
    void openPanel();
    // Closes the panel (its close button).
    void closePanel();

private:
    void movePanel(bool open, double seconds);

    const Screen& screen_;
    platform::SoundService& sound_;
    GameFields& fields_;
    std::function<bool()> playRuns_;
};

}  // namespace game
