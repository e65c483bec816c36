// The level-complete sequence: the holder `nMc` and its animation `ins`.
// The holder's end frame ends the sequence; the animation's last frame and
// the final advert's continuation both lead there, whichever comes first.

#include "runtime/class_registry.h"
#include "ads/adverts.h"
#include "shell/game_context.h"
#include "shell/screen_frames.h"

namespace game {
namespace {

constexpr int kAdvertFrame = 37;
constexpr int kLastFrame = 48;

class LevelCompleteHolder final : public rt::Clip {
public:
    explicit LevelCompleteHolder(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] { stop(); });
        frameAction(2, [this] { stop(); });
        frameAction(kLevelCompleteEndFrame, [this] {
            stop();
            GameContext::of(*this).finishLevelComplete();
            if (!discarded()) gotoAndStop(1);  // the score screen has no holder
        });
    }
};

class LevelCompleteAnimation final : public rt::Clip {
public:
    explicit LevelCompleteAnimation(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] { stop(); });
        frameAction(kAdvertFrame, [this] {
            const GameContext game = GameContext::of(*this);
            game.fields().FinalAdShow = true;
            game.adverts().showPendingInterstitial();
        });
        frameAction(kLastFrame, [this] {
            if (rt::Clip* holder = parent()) holder->gotoAndStop(kLevelCompleteEndFrame);
        });
    }
};

}  // namespace

void registerLevelComplete(rt::ClassRegistry& classes) {
    classes.bind<LevelCompleteHolder>("Symbol70copy_3");
    classes.bind<LevelCompleteAnimation>("Symbol63copy_4");
}

}  // namespace game
