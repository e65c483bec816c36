#include "audio/audio.h"

#include "runtime/stage.h"
#include "shell/ads.h"

namespace game {

void Audio::playSound(const std::string& name) {
    if (!ads_.fields.ef_mut) ads_.services.sound->play(name);
}

void Audio::startMusic() { ads_.services.sound->loop(kMusic, 0, kLoopForever); }

void Audio::stopAll() { ads_.services.sound->stopAll(); }

void Audio::soundFun_new() {
    const GameFields& f = ads_.fields;
    const MyVar& v = ads_.vars;
    if (!f.gametimeStart || f.timedeactive || v.monVal || v.Hint_clicked || f.bg_mut) return;
    stopAll();
    startMusic();
}

void Audio::BgonFun() {
    startMusic();
    if (rt::Clip* panel = ads_.child("mute_bg"))
        if (rt::Clip* toggle = panel->child("bg_snd")) toggle->gotoAndStop(1);
}

void Audio::armMuteButton() {
    if (rt::Clip* button = ads_.child("mute_btn"))
        button->arm(rt::PointerEvent::Press, "mutefun", [this](const rt::PointerInfo&) { mutefun(); });
}

void Audio::mutefun() {
    GameFields& f = ads_.fields;
    if (f.mutStart) return;
    f.mutStart = true;
    f.gametimePause = true;
    movePanel(kPanelOpenY, kOpenSeconds);
}

void Audio::closePanel() {
    GameFields& f = ads_.fields;
    f.mutStart = false;
    f.gametimePause = false;
    movePanel(kPanelClosedY, kCloseSeconds);
}

void Audio::mutTween() { ads_.EnabledFunc(); }

void Audio::movePanel(float y, double seconds) {
    rt::Clip* panel = ads_.child("mute_bg");
    if (!panel) return;
    ads_.DisabledFunc();
    ads_.stage().tween(*panel, {seconds, {{rt::Prop::X, 0}, {rt::Prop::Y, y}}, rt::Ease::QuadOut, [this] { mutTween(); }});
}

}  // namespace game
