// The exit door, hotspot m2 of "f5": the first key opens it, and the opening
// hands over to the level-complete sequence.

#include "kit/game_clip.h"
#include "puzzles/registry.h"
#include "world/holder.h"

namespace game {
namespace {

constexpr int kCloseUpFrame = 2;
constexpr int kOpeningFrame = 3;
constexpr int kSequenceFrame = 85;
constexpr int kUnlockFrame = 110;
constexpr int kEndFrame = 111;

class ExitDoor final : public GameClip {
public:
    explicit ExitDoor(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { inRoom(); });
        onFrame(kCloseUpFrame, [this] { closeUp(); });
        onFrame(kOpeningFrame, [this] { startOpening(); });
        onFrame(kSequenceFrame, [this] { startLevelComplete(); });
        onFrame(kUnlockFrame, [this] { game().unlockInput(); });
        onFrame(kEndFrame, [this] { endGame(); });
    }

private:
    // A key used before the game was left opens the door again on sight.
    void inRoom() {
        stop();
        if (flags().key_hitted1) gotoAndPlay(kOpeningFrame);
    }

    void closeUp() {
        restoreOrArm({{&MyVar::key_hitted1, "s1"}}, [this] {
            useItem("w1", Item::FirstKey, {&MyVar::key_hitted1}, [this] { gotoAndPlay(kOpeningFrame); });
        });
    }

    // No way back once the door moves: input stays locked until the score.
    void startOpening() {
        game().lockInput();
        if (rt::Clip* back = roomBackButton(*this)) back->visible = false;
    }

    void startLevelComplete() {
        stop();
        rt::Clip* sequence = game().screen("nMc");
        if (!sequence) return;
        sequence->gotoAndStop(2);
        if (rt::Clip* animation = sequence->child("ins")) animation->gotoAndPlay(2);
    }

    void endGame() {
        stop();
        game().stopPlay();
        game().goTo("finalpages");
    }
};

}  // namespace

void registerExitDoor(rt::ClassRegistry& puzzles) { puzzles.bind<ExitDoor>("Symbol216_1094"); }

}  // namespace game
