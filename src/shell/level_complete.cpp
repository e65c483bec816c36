#include "shell/level_complete.h"

#include "shell/game_root.h"

namespace game {

Symbol70copy_3::Symbol70copy_3(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] { stop(); });
    frameAction(2, [this] { stop(); });
    frameAction(kEndFrame, [this] {
        stop();
        root(*this).AdEndFun();
        if (!discarded()) gotoAndStop(1);  // the score screen has no holder
    });
}

Symbol63copy_4::Symbol63copy_4(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] { stop(); });
    frameAction(kAdvertFrame, [this] {
        GameRoot& game = root(*this);
        game.fields.FinalAdShow = true;
        game.adverts.showPendingInterstitial();
    });
    frameAction(kLastFrame, [this] {
        if (rt::Clip* holder = parent()) holder->gotoAndStop(Symbol70copy_3::kEndFrame);
    });
}

}  // namespace game
