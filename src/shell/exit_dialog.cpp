// The exit dialog `ext_level` with its buttons `exYes` and `exNo`: opened
// after the exit interstitial, or at once once the level is complete.

#include "shell/ads.h"
#include "shell/lifecycle.h"

namespace game {
namespace {

constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;

rt::Clip* dialogButton(Ads& ads, const char* name) {
    rt::Clip* dialog = ads.child("ext_level");
    return dialog ? dialog->child(name) : nullptr;
}

}  // namespace

void Lifecycle::ExitAdFun() {
    GameFields& f = ads_.fields;
    if (!f.LevelCompletbg && !f.FinalAdShow) {
        f.ExitAdShow = true;
        ads_.adverts.showPendingInterstitial();
        return;
    }
    ads_.adverts.disposeInterstitial();
    ETween1();
}

void Lifecycle::showDialog(bool shown) {
    rt::Clip* dialog = ads_.child("ext_level");
    if (!dialog) return;
    dialog->x = 0;
    dialog->y = shown ? kDialogShownY : kDialogHiddenY;
    dialog->visible = shown;
}

// Opening saves and silences the game and holds the animations. The
// level-complete animation runs under the input lock, which would leave the
// dialog deaf while it is held; the dialog releases it and the answer no
// puts it back.
void Lifecycle::ETween1() {
    GameFields& f = ads_.fields;
    f.ExitAdShow = false;
    if (f.once) ads_.save.saveFun();
    if (f.LevelCompletbg) ads_.adverts.disposeInterstitial();
    holdLoader();
    if (rt::Clip* finale = runningFinale()) {
        finale->stop();
        ads_.EnabledFunc();
    }
    f.isBackground = true;
    ads_.audio.stopAll();
    showDialog(true);
    if (rt::Clip* yes = dialogButton(ads_, "exYes")) yes->arm(kClick, "ETween2", [this](const rt::PointerInfo&) { ETween2(); });
    if (rt::Clip* no = dialogButton(ads_, "exNo")) no->arm(kClick, "ETween3", [this](const rt::PointerInfo&) { ETween3(); });
    ads_.adverts.disposeInterstitial();
}

void Lifecycle::ETween2() {
    ads_.fields.isBackground = false;
    if (rt::Clip* yes = dialogButton(ads_, "exYes")) yes->off(kClick, "ETween2");
    showDialog(false);
    if (ads_.fields.once) ads_.save.saveFun();
    endProgram();
}

// No: the adverts are made ready again and whatever the dialog held plays
// on. The music waits for the next activation or reconnection.
void Lifecycle::ETween3() {
    GameFields& f = ads_.fields;
    ads_.adverts.AdRecallFun();
    if (ads_.currentFrame() == ads_.frameOf("main")) ads_.adverts.banner_new();
    if (rt::Clip* loader = runningLoader()) loader->play();
    if (rt::Clip* finale = runningFinale()) {
        finale->play();
        ads_.DisabledFunc();
    }
    if (!f.LevelCompletbg) ads_.adverts.preloadInterstitialAd();
    if (rt::Clip* no = dialogButton(ads_, "exNo")) no->off(kClick, "ETween3");
    f.isBackground = false;
    showDialog(false);
}

}  // namespace game
