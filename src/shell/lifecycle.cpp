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

void Lifecycle::holdLoader() {
    if (ads_.currentFrame() != 1) return;
    if (rt::Clip* loader = runningLoader()) loader->stop();
    if (ads_.fields.adStatus) ads_.adverts.disposeInterstitial();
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
    holdLoader();
}

// From the menu on, the keys that would leave the program ask first; the
// desktop gives them no action of its own to suppress. During the loader
// any key ends the program.
void Lifecycle::handleKeys(platform::Key key) {
    if (ads_.currentFrame() == 1) {
        endProgram();
        return;
    }
    if (key == platform::Key::Other) return;
    ads_.adverts.destroyAd();
    ExitAdFun();
}

void Lifecycle::endProgram() {
    if (ads_.services.device) ads_.services.device->endProgram();
}

}  // namespace game
