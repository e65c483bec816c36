#include "puzzles/doors/exit_door.h"

#include "shell/ads.h"
#include "shell/patterns.h"
#include "world/holder.h"

namespace game {
namespace {

constexpr int kOpeningFrame = 3;
constexpr int kUnlockFrame = 110;
constexpr int kEndFrame = 111;

}  // namespace

ExitDoor::ExitDoor(const rt::ClipInit& init) : Clip(init) {
    // A key used before the game was left opens the door again on sight.
    frameAction(1, [this] {
        stop();
        if (vars(*this).key_hitted1) gotoAndPlay(kOpeningFrame);
    });
    frameAction(2, [this] { closeUp(); });
    frameAction(kOpeningFrame, [this] { startOpening(); });
    frameAction(kSequenceFrame, [this] { startLevelComplete(); });
    frameAction(kUnlockFrame, [this] { unlockInput(*this); });
    frameAction(kEndFrame, [this] { endGame(); });
}

void ExitDoor::closeUp() {
    stop();
    if (vars(*this).key_hitted1) {
        gotoAndStop("s1");
        return;
    }
    useSpot(*this, "w1", kFirstKey, {&MyVar::key_hitted1}, [this] { gotoAndPlay(kOpeningFrame); });
}

// No way back once the door moves: input stays locked until the score.
void ExitDoor::startOpening() {
    lockInput(*this);
    if (rt::Clip* back = roomBackButton(*this)) back->visible = false;
}

void ExitDoor::startLevelComplete() {
    stop();
    rt::Clip* sequence = root(*this).child("nMc");
    if (!sequence) return;
    sequence->gotoAndStop(2);
    if (rt::Clip* animation = sequence->child("ins")) animation->gotoAndPlay(2);
}

void ExitDoor::endGame() {
    stop();
    Ads& game = root(*this);
    game.inventory.allremovedfuns();
    game.gotoAndStop("finalpages");
}

}  // namespace game
