#include "shell/loader.h"

#include "shell/game_root.h"

namespace game {

Symbol6copy21_1::Symbol6copy21_1(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        stop();
        root(*this).adverts.preloadInterstitialAd();
        if (!vars(*this).onLoaderStart) after(kStartDelayMs, [this] { gotoAndPlay(2); });
    });
    frameAction(kAdvertMarkFrame, [this] {
        GameRoot& game = root(*this);
        if (!game.fields.timedeactive) game.fields.LoaderAdShow = true;
    });
    frameAction(kLastFrame, [this] {
        stop();
        root(*this).gotoAndStop(2);
    });
}

}  // namespace game
