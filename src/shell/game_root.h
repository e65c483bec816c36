#pragma once
// The game root, bound to the art's root symbol "Ads". Ten frames hold every
// screen; the root owns the screens, the game fields, the state store and
// the subsystems. Puzzles reach it through GameContext (shell/game_context.h).

#include "ads/adverts.h"
#include "audio/audio.h"
#include "clock/play_clock.h"
#include "help/help.h"
#include "inventory/inventory.h"
#include "platform/services.h"
#include "runtime/clip.h"
#include "state/game_fields.h"
#include "shell/game_context.h"
#include "shell/inspectable.h"
#include "shell/lifecycle.h"
#include "state/my_var.h"
#include "shell/save_game.h"
#include "world/navigation.h"

namespace game {

class GameRoot : public rt::Clip, public Inspectable {
public:
    static constexpr int kFirstRoomFrame = 4;
    static constexpr int kLastRoomFrame = 9;
    static constexpr double kNextDelayMs = 800;

    GameRoot(const rt::ClipInit& init, platform::Services& services);

    platform::Services& services;
    MyVar vars;
    GameFields fields;

    SaveGame save;
    PlayClock clock;
    Audio audio;
    Adverts adverts;
    Inventory inventory;
    Navigation navigation;
    Help help;
    Lifecycle lifecycle;

    // The input lock: both pointer switches of the root off, or on again.
    void DisabledFunc();
    void EnabledFunc();

    // Game fields back to their new-game values (play-again).
    void resetvaribl();
    // The first-room set-up: once per game or resume.
    void coomonfunscalls();
    // Menu play, instructions next, level-complete play-again.
    void playNow1();
    void ttd();
    void nxtpage();
    void playNow();
    // End of the level-complete sequence: on to the score screen.
    void AdEndFun();
    // The rate buttons lead nowhere.
    void rateBoxFun() {}

    // Inspectable
    std::optional<platform::Value> flag(const std::string& name) const override;
    bool setFlag(const std::string& name, const platform::Value& value) override;
    std::optional<platform::Value> field(const std::string& name) const override;
    bool setField(const std::string& name, const platform::Value& value) override;
    bool give(int itemId) override;

private:
    void startUp();
    void menuPage();
    void instructionsPage();
    void roomFrame(int frame);
    void finalPage();
    void armRateButton();
    void offerContinue();
    void armSharedControls();
};

// The game root of the stage a clip lives on.
GameRoot& root(const rt::Clip& clip);

}  // namespace game
