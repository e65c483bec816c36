#pragma once
// The application's comings and goings and the way out. Leaving saves the
// game, silences it and holds the clocks and the running animations;
// returning plays them on. The back, menu and search keys ask before the
// program ends: an interstitial first, then the exit dialog `ext_level`.

#include "ads/adverts.h"
#include "platform/services.h"
#include "shell/save_game.h"
#include "shell/screen.h"
#include "shell/signal.h"
#include "state/game_fields.h"

namespace game {

class Lifecycle : public platform::DeviceEvents {
public:
    static constexpr float kDialogShownY = 0;
    static constexpr float kDialogHiddenY = -800;

    // `device` may be null: nothing keeps the screen awake or ends the program.
    Lifecycle(const Screen& screen, platform::DeviceService* device, GameFields& fields, SaveGame& save, Adverts& adverts)
        : screen_(screen), device_(device), fields_(fields), save_(save), adverts_(adverts) {}

    // The game goes to the background or the exit dialog opens: it falls silent.
    Signal<> playHeld;
    // The game comes back, or the dialog is answered no: its music may play on.
    Signal<> playResumed;

    // platform::DeviceEvents
    void activated() override;
    void deactivated() override;
    void keyPressed(platform::Key key) override;
    // A tap or a key: while the game is held in the background it counts as
    // an activation, for hosts that never report the focus coming back.
    void playerInput();

    void handleActivate();
    void onResume();
    void handleDeactivate();
    void handleKeys(platform::Key key);

    // The exit dialog: asked for (the design's ExitAdFun), opened (ETween1),
    // answered yes (ETween2) and no (ETween3).
    void askToExit();
    void openExitDialog();
    void answerYes();
    void answerNo();
    // The exit dialog is on screen (activation clears `isBackground` but
    // leaves it there).
    bool dialogShown() const { return dialogShown_; }

private:
    // The loader on frame 1 and the level-complete animation, once they run.
    rt::Clip* runningLoader() const;
    rt::Clip* runningFinale() const;
    bool onLoader() const;
    // On frame 1: the loader holds, and a shown interstitial goes.
    void holdLoader();
    void showDialog(bool shown);
    bool showsARoom() const;
    void endProgram();

    const Screen& screen_;
    platform::DeviceService* device_;
    GameFields& fields_;
    SaveGame& save_;
    Adverts& adverts_;
    bool dialogShown_ = false;
    bool away_ = false;  // deactivated and not yet back
};

}  // namespace game
