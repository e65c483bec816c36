/*
 * Starts and stops sound through the sound service and slides the sound panel. Opening sets
 * mutStart and gametimePause and closing clears both, so the clocks' ticks do not count while the
 * panel is open.
 */
#include "audio/audio.h"

#include "runtime/stage.h"
#include "shell/game_root.h"

namespace game {

void Audio::playSound(const std::string& name) {
    if (!root_.fields.ef_mut) root_.services.sound->play(name);
}

void Audio::startMusic() { root_.services.sound->loop(kMusic, 0, kLoopForever); }

void Audio::stopAll() { root_.services.sound->stopAll(); }

void Audio::soundFun_new() {
    const GameFields& f = root_.fields;
    const MyVar& v = root_.vars;
    if (!f.gametimeStart || f.timedeactive || v.monVal || v.Hint_clicked || f.bg_mut) return;
    if (root_.lifecycle.dialogShown()) return;
    // Stopped first, so that a second loop does not start over one already playing; this also cuts
    // off running effects.
    stopAll();
    startMusic();
}

// Does not look at bg_mut, so the caller clears it first.
void Audio::BgonFun() {
    startMusic();
    if (rt::Clip* panel = root_.child("mute_bg"))
        if (rt::Clip* toggle = panel->child("bg_snd")) toggle->gotoAndStop(1);
}

void Audio::armMuteButton() {
    if (rt::Clip* button = root_.child("mute_btn"))
        button->arm(rt::PointerEvent::Press, "mutefun", [this](const rt::PointerInfo&) { mutefun(); });
}

void Audio::mutefun() {
    GameFields& f = root_.fields;
    if (f.mutStart) return;
    f.mutStart = true;
    f.gametimePause = true;
    movePanel(kPanelOpenY, kOpenSeconds);
}

void Audio::closePanel() {
    GameFields& f = root_.fields;
    f.mutStart = false;
    f.gametimePause = false;
    movePanel(kPanelClosedY, kCloseSeconds);
}

void Audio::mutTween() { root_.EnabledFunc(); }

void Audio::movePanel(float y, double seconds) {
    rt::Clip* panel = root_.child("mute_bg");
    // Leaves before DisabledFunc, because without a tween no mutTween would follow to call
    // EnabledFunc.
    if (!panel) return;
    root_.DisabledFunc();
    root_.stage().tween(*panel, {seconds, {{rt::Prop::X, 0}, {rt::Prop::Y, y}}, rt::Ease::QuadOut, [this] { mutTween(); }});
}

}  // namespace game
