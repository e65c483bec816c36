#pragma once
// The application's comings and goings and the way out. Leaving saves the
// game, silences it and holds the clocks and the running animations;
// returning plays them on. The back, menu and search keys ask before the
// program ends: an interstitial first, then the exit dialog `ext_level`.

#include "platform/services.h"

namespace rt {
class Clip;
}

namespace game {

class GameRoot;

class Lifecycle : public platform::DeviceEvents {
public:
    static constexpr float kDialogShownY = 0;
    static constexpr float kDialogHiddenY = -800;

    explicit Lifecycle(GameRoot& game) : root_(game) {}

    // platform::DeviceEvents
    void activated() override;
    void deactivated() override;
    void keyPressed(platform::Key key) override;

    void handleActivate();
    void onResume();
    void handleDeactivate();
    void handleKeys(platform::Key key);

    // The exit dialog: asked for, opened, answered yes, answered no.
    void ExitAdFun();
    void ETween1();
    void ETween2();
    void ETween3();
    // The exit dialog is on screen (activation clears `isBackground` but
    // leaves it there).
    bool dialogShown() const { return dialogShown_; }

private:
    // The loader on frame 1 and the level-complete animation, once they run.
    rt::Clip* runningLoader() const;
    rt::Clip* runningFinale() const;
    // On frame 1: the loader holds, and a shown interstitial goes.
    void holdLoader();
    void showDialog(bool shown);
    bool showsARoom() const;
    void endProgram();

    GameRoot& root_;
    bool dialogShown_ = false;
};

}  // namespace game
