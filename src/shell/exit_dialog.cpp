// The exit dialog `ext_level` with its buttons `exYes` and `exNo`: opened
// after the exit interstitial, or at once once the level is complete.

#include "shell/lifecycle.h"
#include "world/rooms.h"

namespace game {
namespace {

constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;

rt::Clip* dialogButton(const Screen& screen, const char* name) {
    rt::Clip* dialog = screen.child("ext_level");
    return dialog ? dialog->child(name) : nullptr;
}

}  // namespace

void Lifecycle::askToExit() {
    if (!fields_.LevelCompletbg && !fields_.FinalAdShow) {
        fields_.ExitAdShow = true;
        adverts_.showPendingInterstitial();
        return;
    }
    adverts_.disposeInterstitial();
    openExitDialog();
}

bool Lifecycle::showsARoom() const { return isRoomFrame(screen_.root().currentFrame()); }

void Lifecycle::showDialog(bool shown) {
    rt::Clip* dialog = screen_.child("ext_level");
    if (!dialog) return;
    dialog->x = 0;
    dialog->y = shown ? kDialogShownY : kDialogHiddenY;
    dialog->visible = shown;
    dialogShown_ = shown;
}

// Opening saves and silences the game and holds the animations. The
// level-complete animation runs under the input lock, which would leave the
// dialog deaf while it is held; the dialog releases it and the answer no
// puts it back. The handlers keep the design's names ETween2 and ETween3.
void Lifecycle::openExitDialog() {
    fields_.ExitAdShow = false;
    if (fields_.once) save_.save();
    if (rt::Clip* loader = runningLoader()) loader->stop();
    adverts_.clearForExitDialog(onLoader());
    if (rt::Clip* finale = runningFinale()) {
        finale->stop();
        screen_.unlockInput();
    }
    fields_.isBackground = true;
    playHeld.emit();
    showDialog(true);
    if (rt::Clip* yes = dialogButton(screen_, "exYes")) yes->arm(kClick, "ETween2", [this](const rt::PointerInfo&) { answerYes(); });
    if (rt::Clip* no = dialogButton(screen_, "exNo")) no->arm(kClick, "ETween3", [this](const rt::PointerInfo&) { answerNo(); });
}

void Lifecycle::answerYes() {
    fields_.isBackground = false;
    if (rt::Clip* yes = dialogButton(screen_, "exYes")) yes->off(kClick, "ETween2");
    showDialog(false);
    if (fields_.once) save_.save();
    endProgram();
}

// No: the adverts are made ready again and whatever the dialog held plays
// on. The dialog stops holding adverts back first, so that the banner of
// play in any room is asked for again; the music comes back with play.
void Lifecycle::answerNo() {
    fields_.isBackground = false;
    adverts_.afterExitDialog(showsARoom());
    if (rt::Clip* loader = runningLoader()) loader->play();
    if (rt::Clip* finale = runningFinale()) {
        finale->play();
        screen_.lockInput();
    }
    if (rt::Clip* no = dialogButton(screen_, "exNo")) no->off(kClick, "ETween3");
    showDialog(false);
    playResumed.emit();
}

}  // namespace game
