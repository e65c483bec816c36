#include "audio/sound_panel.h"

#include "shell/ads.h"

namespace game {

namespace {

constexpr int kOn = 1;
constexpr int kOff = 2;

int lookOf(bool muted) { return muted ? kOff : kOn; }

}  // namespace

SoundPanel::SoundPanel(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        stop();
        armButtons();
        showChoices();
    });
}

void SoundPanel::armButtons() {
    using rt::PointerEvent;
    child("bg_snd")->arm(PointerEvent::Click, "bg_fun", [this](const rt::PointerInfo&) { bg_fun(); });
    child("e_snd")->arm(PointerEvent::Click, "e_fun", [this](const rt::PointerInfo&) { e_fun(); });
    child("cls")->arm(PointerEvent::Click, "cls_fun", [this](const rt::PointerInfo&) { cls_fun(); });
}

void SoundPanel::showChoices() {
    const GameFields& f = root(*this).fields;
    child("bg_snd")->gotoAndStop(lookOf(f.bg_mut));
    child("e_snd")->gotoAndStop(lookOf(f.ef_mut));
}

void SoundPanel::bg_fun() {
    Ads& game = root(*this);
    if (game.fields.bg_mut) {
        game.fields.bg_mut = false;
        game.audio.BgonFun();
        return;
    }
    game.fields.bg_mut = true;
    game.audio.stopAll();
    child("bg_snd")->gotoAndStop(kOff);
}

void SoundPanel::e_fun() {
    GameFields& f = root(*this).fields;
    f.ef_mut = !f.ef_mut;
    child("e_snd")->gotoAndStop(lookOf(f.ef_mut));
}

void SoundPanel::cls_fun() {
    child("cls")->gotoAndStop(2);
    root(*this).audio.closePanel();
}

}  // namespace game
