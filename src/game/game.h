#pragma once
// The game: the subsystems, the progress flags and game fields, and the
// order in which they answer one another. The root clip (root_view.h) is
// its view; clips reach it through GameContext, which the stage carries.
// Only this folder includes this header.

#include "ads/adverts.h"
#include "audio/audio.h"
#include "clock/play_clock.h"
#include "help/help.h"
#include "inventory/inventory.h"
#include "platform/services.h"
#include "runtime/stage.h"
#include "shell/inspectable.h"
#include "shell/lifecycle.h"
#include "shell/page_opener.h"
#include "shell/save_game.h"
#include "shell/screen.h"
#include "state/game_fields.h"
#include "state/my_var.h"
#include "world/navigation.h"

namespace game {

class Game final : public rt::StageContext, public Inspectable {
public:
    static constexpr double kNextDelayMs = 800;

    // Made before the stage's root, which finds it in the stage's context.
    Game(rt::Stage& stage, platform::Services& services);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Services& services;
    MyVar vars;
    GameFields fields;
    Screen screen;

    SaveGame save;
    PlayClock clock;
    Audio audio;
    Adverts adverts;
    Inventory inventory;
    Navigation navigation;
    PageOpener pages;
    Help help;
    Lifecycle lifecycle;

    // The root's frames: the loader (1), the menu (2), the instructions
    // (3), the rooms (4..9), level complete (10).
    void startUp();
    void showMenu();
    void showInstructions();
    void enterRoom(int frame);
    void showLevelComplete();

    // Play on the menu (the design's playNow1): a new game, instructions first.
    void startNewGame();
    // Continue on the menu (loadbtn_fun): the game resumes in the room shown last.
    void continueGame();
    // Next on the instructions (nxtpage): play begins in the first room.
    void beginPlay();
    // Play-again on the score screen (playNow).
    void playAgain();
    // End of the level-complete sequence (AdEndFun): on to the score screen.
    void finishLevelComplete();
    // End of the game: the clock, the arrows and the items stop answering.
    void stopPlay();

    // A game runs and nothing holds it: not in the background, not
    // offline, not opening the walkthrough.
    bool playRuns() const;

    // rt::StageContext: progress made during the call is saved at the next
    // display tick.
    void turnEnded() override;

    // Inspectable
    std::optional<platform::Value> flag(const std::string& name) const override;
    bool setFlag(const std::string& name, const platform::Value& value) override;
    std::optional<platform::Value> field(const std::string& name) const override;
    bool setField(const std::string& name, const platform::Value& value) override;
    bool give(int itemId) override;

private:
    void connectReactions();
    // The first-room set-up, once per game or resume (coomonfunscalls).
    void setUpFirstRoom();
    // The controls every room shares: arrows, the bar, the sound button.
    void armSharedControls();
    // The game fields back to their new-game values (resetvaribl).
    void resetFields();
    void armRateButton();
    void offerContinue();
    void saveAtNextTick();

    bool saveDue_ = false;
};

}  // namespace game
