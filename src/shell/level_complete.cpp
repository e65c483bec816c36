// The level-complete sequence: the holder `nMc` and its animation `ins`.
// The holder's end frame ends the sequence; the animation's last frame and
// the final advert's continuation both lead there, whichever comes first.

#include "ads/adverts.h"
#include "kit/game_clip.h"
#include "runtime/class_registry.h"
#include "shell/game_context.h"
#include "shell/screen_frames.h"

namespace game {
namespace {

constexpr int kAdvertFrame = 37;
constexpr int kLastFrame = 48;

class LevelCompleteHolder final : public GameClip {
public:
    explicit LevelCompleteHolder(const rt::ClipInit& init) : GameClip(init) {
        stopOn({1, 2});
        onFrame(kLevelCompleteEndFrame, [this] {
            stop();
            game().finishLevelComplete();
            if (!discarded()) gotoAndStop(1);  // the score screen has no holder
        });
    }
};

class LevelCompleteAnimation final : public GameClip {
public:
    explicit LevelCompleteAnimation(const rt::ClipInit& init) : GameClip(init) {
        stopOn({1});
        onFrame(kAdvertFrame, [this] {
            game().fields().FinalAdShow = true;
            game().adverts().showPendingInterstitial();
        });
        onFrame(kLastFrame, [this] {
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
