/*
 * Plays effects and the music loop, and slides the sound panel in and out. Opening the panel sets
 * gametimePause, which holds the clocks, and closing it clears the field again.
 */
#include "audio/audio.h"

namespace game {

void Audio::playSound(const std::string& name) {
    if (!fields_.ef_mut) sound_.play(name);
}

void Audio::startMusic() { sound_.loop(kMusic, 0, kLoopForever); }

void Audio::stopAll() { sound_.stopAll(); }

void Audio::resumeMusic() {
    if (!playRuns_() || fields_.bg_mut) return;
    // Stopping first keeps a loop that is still playing from doubling; it cuts off running effects
    // too.
    stopAll();
    startMusic();
}

// Does not look at bg_mut: the caller clears it first.
void Audio::switchMusicOn() {
    startMusic();
    if (rt::Clip* panel = screen_.child("mute_bg"))
        if (rt::Clip* toggle = panel->child("bg_snd")) toggle->gotoAndStop(1);
}

void Audio::armMuteButton() {
    if (rt::Clip* button = screen_.child("mute_btn"))
        button->arm(rt::PointerEvent::Press, "mutefun", [this](const rt::PointerInfo&) { openPanel(); });
}

void Audio::openPanel() {
    // Without this a second press would lock input and start the tween again.
    if (fields_.mutStart) return;
    fields_.mutStart = true;
    fields_.gametimePause = true;
    movePanel(true, kOpenSeconds);
}

void Audio::closePanel() {
    fields_.mutStart = false;
    fields_.gametimePause = false;
    movePanel(false, kCloseSeconds);
}

// Input stays locked while the panel moves.
void Audio::movePanel(bool open, double seconds) {
    rt::Clip* panel = screen_.child("mute_bg");
    // Must come before the lock: input is unlocked only when the tween ends, and without a panel
    // there is no tween.
    if (!panel) return;
    const rt::Point to = open ? kPanelOpen : artPlace(*panel);
    screen_.lockInput();
    screen_.stage().tween(*panel, {seconds, {{rt::Prop::X, to.x}, {rt::Prop::Y, to.y}}, rt::Ease::QuadOut,
                                   [this] { screen_.unlockInput(); }});
}

}  // namespace game
