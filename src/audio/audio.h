#pragma once
// Music, sound effects by asset name, and the sound panel `mute_bg` that the
// button `mute_btn` opens. The player's mute choices live in the root's game
// fields `bg_mut` and `ef_mut`.

#include <string>

namespace game {

class GameRoot;

class Audio {
public:
    static constexpr const char* kMusic = "bgSound";
    static constexpr int kLoopForever = 2147483647;
    static constexpr float kPanelOpenY = 0;
    static constexpr float kPanelClosedY = -650;
    static constexpr double kOpenSeconds = 0.1;
    static constexpr double kCloseSeconds = 0.2;

    explicit Audio(GameRoot& game) : root_(game) {}

    // One effect, unless the player switched effects off.
    void playSound(const std::string& name);
    // The music loop from its beginning (first-room set-up).
    void startMusic();
    // Silences the music and every effect.
    void stopAll();
    // Restarts the music when play runs unheld (no exit dialog up either)
    // and the music is not switched off.
    void soundFun_new();
    // Starts the music and shows the panel's music toggle as on.
    void BgonFun();

    // First-room set-up: `mute_btn` opens the panel on a press.
    void armMuteButton();
    // Opens the panel; does nothing while it is open.
    void mutefun();
    // Closes the panel (its close button).
    void closePanel();
    // End of either panel tween.
    void mutTween();

private:
    void movePanel(float y, double seconds);

    GameRoot& root_;
};

}  // namespace game
