#include "shell/lifecycle.h"

namespace game {

void Lifecycle::activated() {
    away_ = false;
    handleActivate();
    onResume();
}

void Lifecycle::deactivated() {
    away_ = true;
    handleDeactivate();
}

void Lifecycle::keyPressed(platform::Key key) {
    playerInput();
    handleKeys(key);
}

void Lifecycle::playerInput() {
    if (away_) activated();
}

void Lifecycle::handleActivate() {
    if (device_) device_->keepAwake(true);
}

bool Lifecycle::onLoader() const { return screen_.root().currentFrame() == 1; }

rt::Clip* Lifecycle::runningLoader() const {
    if (!onLoader()) return nullptr;
    rt::Clip* loader = screen_.child("mainloadmc");
    return loader && loader->currentFrame() > 1 ? loader : nullptr;
}

rt::Clip* Lifecycle::runningFinale() const {
    rt::Clip* holder = screen_.child("nMc");
    if (!holder || holder->currentLabel() != "a2") return nullptr;
    rt::Clip* animation = holder->child("ins");
    return animation && animation->currentFrame() > 1 ? animation : nullptr;
}

void Lifecycle::holdLoader() {
    if (!onLoader()) return;
    if (rt::Clip* loader = runningLoader()) loader->stop();
    if (fields_.adStatus) adverts_.disposeInterstitial();
}

void Lifecycle::onResume() {
    fields_.adStatus = fields_.isBackground = fields_.timedeactive = false;
    playResumed.emit();
    if (rt::Clip* loader = runningLoader()) loader->play();
    if (!fields_.LevelCompletbg) adverts_.preloadInterstitialAd();
    if (rt::Clip* finale = runningFinale()) finale->play();
}

void Lifecycle::handleDeactivate() {
    if (rt::Clip* finale = runningFinale()) finale->stop();
    playHeld.emit();
    if (fields_.gametimeStart) fields_.timedeactive = true;
    if (fields_.once) save_.save();
    if (fields_.LevelCompletbg) adverts_.disposeInterstitial();
    holdLoader();
}

// Only the back, menu and search keys act: during the loader they end the
// program at once, from the menu on they ask first (the desktop gives them
// no action of its own to suppress). Any other key is ignored.
void Lifecycle::handleKeys(platform::Key key) {
    if (key == platform::Key::Other) return;
    if (onLoader()) {
        endProgram();
        return;
    }
    adverts_.destroyAd();
    askToExit();
}

void Lifecycle::endProgram() {
    if (device_) device_->endProgram();
}

}  // namespace game
