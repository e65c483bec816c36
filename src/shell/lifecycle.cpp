#include "shell/lifecycle.h"

#include "shell/ads.h"

namespace game {

void Lifecycle::activated() {
    handleActivate();
    onResume();
}

void Lifecycle::deactivated() { handleDeactivate(); }

void Lifecycle::keyPressed(platform::Key key) { handleKeys(key); }

void Lifecycle::handleActivate() {
    if (ads_.services.device) ads_.services.device->keepAwake(true);
}

rt::Clip* Lifecycle::runningLoader() const {
    if (ads_.currentFrame() != 1) return nullptr;
    rt::Clip* loader = ads_.child("mainloadmc");
    return loader && loader->currentFrame() > 1 ? loader : nullptr;
}

rt::Clip* Lifecycle::runningFinale() const {
    rt::Clip* holder = ads_.child("nMc");
    if (!holder || holder->currentLabel() != "a2") return nullptr;
    rt::Clip* animation = holder->child("ins");
    return animation && animation->currentFrame() > 1 ? animation : nullptr;
}

void Lifecycle::onResume() {
    GameFields& f = ads_.fields;
    f.adStatus = f.isBackground = f.timedeactive = false;
    ads_.audio.soundFun_new();
    if (rt::Clip* loader = runningLoader()) loader->play();
    if (!f.LevelCompletbg) ads_.adverts.preloadInterstitialAd();
    if (rt::Clip* finale = runningFinale()) finale->play();
}

void Lifecycle::handleDeactivate() {
    GameFields& f = ads_.fields;
    if (rt::Clip* finale = runningFinale()) finale->stop();
    ads_.audio.stopAll();
    if (f.gametimeStart) f.timedeactive = true;
    if (f.once) ads_.save.saveFun();
    if (f.LevelCompletbg) ads_.adverts.disposeInterstitial();
    if (ads_.currentFrame() == 1) {
        if (rt::Clip* loader = runningLoader()) loader->stop();
        if (f.adStatus) ads_.adverts.disposeInterstitial();
    }
}

// During the loader any key ends the program. The exit dialog of the later
// screens is not wired yet.
void Lifecycle::handleKeys(platform::Key) {
    if (ads_.currentFrame() == 1 && ads_.services.device) ads_.services.device->endProgram();
}

}  // namespace game
