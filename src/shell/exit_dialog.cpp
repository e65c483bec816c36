// The exit dialog `ext_level` with its buttons `exYes` and `exNo`: opened
// after the exit interstitial, or at once once the level is complete.

#include "shell/game_root.h"
#include "shell/lifecycle.h"

namespace game {
namespace {

constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;

rt::Clip* dialogButton(GameRoot& ads, const char* name) {
    rt::Clip* dialog = ads.child("ext_level");
    return dialog ? dialog->child(name) : nullptr;
}

}  // namespace

void Lifecycle::ExitAdFun() {
    GameFields& f = root_.fields;
    if (!f.LevelCompletbg && !f.FinalAdShow) {
        f.ExitAdShow = true;
        root_.adverts.showPendingInterstitial();
        return;
    }
    root_.adverts.disposeInterstitial();
    ETween1();
}

bool Lifecycle::showsARoom() const {
    const int frame = root_.currentFrame();
    return frame >= GameRoot::kFirstRoomFrame && frame <= GameRoot::kLastRoomFrame;
}

void Lifecycle::showDialog(bool shown) {
    rt::Clip* dialog = root_.child("ext_level");
    if (!dialog) return;
    dialog->x = 0;
    dialog->y = shown ? kDialogShownY : kDialogHiddenY;
    dialog->visible = shown;
    dialogShown_ = shown;
}

// Opening saves and silences the game and holds the animations. The
// level-complete animation runs under the input lock, which would leave the
// dialog deaf while it is held; the dialog releases it and the answer no
// puts it back.
void Lifecycle::ETween1() {
    GameFields& f = root_.fields;
    f.ExitAdShow = false;
    if (f.once) root_.save.saveFun();
    if (f.LevelCompletbg) root_.adverts.disposeInterstitial();
    holdLoader();
    if (rt::Clip* finale = runningFinale()) {
        finale->stop();
        root_.EnabledFunc();
    }
    f.isBackground = true;
    root_.audio.stopAll();
    showDialog(true);
    if (rt::Clip* yes = dialogButton(root_, "exYes")) yes->arm(kClick, "ETween2", [this](const rt::PointerInfo&) { ETween2(); });
    if (rt::Clip* no = dialogButton(root_, "exNo")) no->arm(kClick, "ETween3", [this](const rt::PointerInfo&) { ETween3(); });
    root_.adverts.disposeInterstitial();
}

void Lifecycle::ETween2() {
    root_.fields.isBackground = false;
    if (rt::Clip* yes = dialogButton(root_, "exYes")) yes->off(kClick, "ETween2");
    showDialog(false);
    if (root_.fields.once) root_.save.saveFun();
    endProgram();
}

// No: the adverts are made ready again and whatever the dialog held plays
// on. The dialog stops holding adverts back first, so that the banner of
// play in any room is asked for again; the music comes back with play.
void Lifecycle::ETween3() {
    GameFields& f = root_.fields;
    root_.adverts.AdRecallFun();
    f.isBackground = false;
    if (showsARoom()) root_.adverts.banner_new();
    if (rt::Clip* loader = runningLoader()) loader->play();
    if (rt::Clip* finale = runningFinale()) {
        finale->play();
        root_.DisabledFunc();
    }
    if (!f.LevelCompletbg) root_.adverts.preloadInterstitialAd();
    if (rt::Clip* no = dialogButton(root_, "exNo")) no->off(kClick, "ETween3");
    showDialog(false);
    root_.audio.soundFun_new();
}

}  // namespace game
