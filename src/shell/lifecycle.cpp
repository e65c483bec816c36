#include "shell/lifecycle.h"

#include "shell/game_root.h"

namespace game {

void Lifecycle::activated() {
    handleActivate();
    onResume();
}

void Lifecycle::deactivated() { handleDeactivate(); }

void Lifecycle::keyPressed(platform::Key key) { handleKeys(key); }

void Lifecycle::handleActivate() {
    if (root_.services.device) root_.services.device->keepAwake(true);
}

rt::Clip* Lifecycle::runningLoader() const {
    if (root_.currentFrame() != 1) return nullptr;
    rt::Clip* loader = root_.child("mainloadmc");
    return loader && loader->currentFrame() > 1 ? loader : nullptr;
}

rt::Clip* Lifecycle::runningFinale() const {
    rt::Clip* holder = root_.child("nMc");
    if (!holder || holder->currentLabel() != "a2") return nullptr;
    rt::Clip* animation = holder->child("ins");
    return animation && animation->currentFrame() > 1 ? animation : nullptr;
}

void Lifecycle::holdLoader() {
    if (root_.currentFrame() != 1) return;
    if (rt::Clip* loader = runningLoader()) loader->stop();
    if (root_.fields.adStatus) root_.adverts.disposeInterstitial();
}

void Lifecycle::onResume() {
    GameFields& f = root_.fields;
    f.adStatus = f.isBackground = f.timedeactive = false;
    root_.audio.soundFun_new();
    if (rt::Clip* loader = runningLoader()) loader->play();
    if (!f.LevelCompletbg) root_.adverts.preloadInterstitialAd();
    if (rt::Clip* finale = runningFinale()) finale->play();
}

void Lifecycle::handleDeactivate() {
    GameFields& f = root_.fields;
    if (rt::Clip* finale = runningFinale()) finale->stop();
    root_.audio.stopAll();
    if (f.gametimeStart) f.timedeactive = true;
    if (f.once) root_.save.saveFun();
    if (f.LevelCompletbg) root_.adverts.disposeInterstitial();
    holdLoader();
}

// Only the back, menu and search keys act: during the loader they end the
// program at once, from the menu on they ask first (the desktop gives them
// no action of its own to suppress). Any other key is ignored.
void Lifecycle::handleKeys(platform::Key key) {
    if (key == platform::Key::Other) return;
    if (root_.currentFrame() == 1) {
        endProgram();
        return;
    }
    root_.adverts.destroyAd();
    ExitAdFun();
}

void Lifecycle::endProgram() {
    if (root_.services.device) root_.services.device->endProgram();
}

}  // namespace game
