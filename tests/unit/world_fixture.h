#pragma once
// A whole game on the game's own art, started straight into the rooms, for
// the world's tests and benchmarks.

#include <string>

#include "driver/clip_path.h"
#include "driver/headless_game.h"
#include "driver/tap_point.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"
#include "runtime/stage.h"
#include "game/game.h"

namespace testing_world {

inline const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

struct WorldGame {
    platform::TempFolder store;
    driver::HeadlessGame headless{gameArt(), {store.path(), false, 0}};

    WorldGame() {
        stage().advanceBy(8000);  // the loader hands over to the menu
        game().beginPlay();       // a new game, as the instructions' next button starts it
    }

    rt::Stage& stage() { return headless.stage(); }
    game::Game& game() { return stage().context<game::Game>(); }
    rt::Clip& ads() { return stage().root(); }
    rt::Clip& clip(const std::string& path) { return driver::requireClip(ads(), path); }
    // Arrives in the room afresh, as a walk into it would.
    void enter(const std::string& room) {
        if (ads().currentLabel() == room) ads().gotoAndStop(room == "f1" ? "f2" : "f1");
        ads().gotoAndStop(room);
    }

    // A finger on the clip: press, then release at the same point.
    void press(const std::string& path) {
        const rt::Point at = *driver::tapPoint(clip(path));
        stage().pointerDown(at.x, at.y);
    }
    void release() { stage().pointerUp(stage().pointer().x, stage().pointer().y); }
    void tap(const std::string& path) {
        press(path);
        release();
    }
};

}  // namespace testing_world
