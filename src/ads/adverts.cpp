/*
 * Drives the advert client and the steps that follow an interstitial. Each client call goes
 * through client(), which gives null when adverts are unavailable. Closed and Failed events return
 * here and lead to new requests, while the follow-up steps run on root timers and read the root's
 * fields, not the client's events.
 */
#include "ads/adverts.h"

#include "shell/game_root.h"
#include "shell/screen_frames.h"

namespace game {

Adverts::Adverts(GameRoot& game) : root_(game) {
    platform::AdClient* ad = client();
    if (!ad) return;
    ad->start(root_.services.settings.adAppId);
    // Hooked up before the first requests below, so an event they raise already finds its handler.
    // The handler holds this, so the object must stay in place while the client can raise events.
    ad->onEvent([this](platform::AdEvent event, platform::AdKind kind) {
        if (event == platform::AdEvent::Closed) onAdClosed(kind);
        if (event == platform::AdEvent::Failed) onAdFailed(kind);
    });
    LOAD_BANNER();
    preloadInterstitialAd();
}

platform::AdClient* Adverts::client() const {
    platform::AdClient* ad = root_.services.ads;
    return ad && ad->available() ? ad : nullptr;
}

void Adverts::LOAD_BANNER() {
    if (auto* ad = client()) ad->bannerInit(root_.services.settings.bannerUnitId);
}

void Adverts::showSmartBanner() {
    if (auto* ad = client(); ad && !root_.fields.isBackground) ad->bannerRequest();
}

void Adverts::banner_new() {
    LOAD_BANNER();
    showSmartBanner();
}

void Adverts::destroyAd() {
    if (auto* ad = client()) ad->bannerDispose();
}

void Adverts::preloadInterstitialAd() {
    if (auto* ad = client()) {
        ad->interstitialInit(root_.services.settings.interstitialUnitId);
        ad->interstitialRequest();
    }
}

void Adverts::disposeInterstitial() {
    if (auto* ad = client()) {
        root_.fields.adStatus = false;
        ad->interstitialDispose();
    }
}

// While the exit dialog is up nothing shows, and a new exit request is
// already answered by the dialog on screen.
void Adverts::showPendingInterstitial() {
    GameFields& f = root_.fields;
    // In the background no continuation is armed, so the pending exit reason is dropped here;
    // ExitGoFun, which otherwise clears it, will not run.
    if (f.isBackground) {
        disposeInterstitial();
        f.ExitAdShow = false;
        return;
    }
    if (auto* ad = client()) {
        // Set before the show call, so a Closed event raised inside that call still leaves the
        // flag false.
        f.adStatus = true;
        ad->interstitialShow();
    }
    armContinuations();
}

void Adverts::armContinuations() {
    const GameFields& f = root_.fields;
    // The reasons are read now, not when the timer fires. The three tests are independent, so two
    // set flags arm two continuations.
    if (f.LoaderAdShow) root_.after(kContinueDelayMs, [this] { PlayGoFun(); });
    if (f.FinalAdShow) root_.after(kContinueDelayMs, [this] { FianlGoFun(); });
    if (f.ExitAdShow) root_.after(kContinueDelayMs, [this] { ExitGoFun(); });
}

void Adverts::PlayGoFun() { root_.gotoAndStop("playpage"); }

void Adverts::FianlGoFun() {
    if (rt::Clip* holder = root_.child("nMc")) holder->gotoAndStop(kLevelCompleteEndFrame);
}

void Adverts::ExitGoFun() {
    root_.fields.ExitAdShow = false;
    if (rt::Clip* relay = root_.child("Exitbgshow")) relay->gotoAndStop(kExitRelayOpenFrame);
}

void Adverts::onAdClosed(platform::AdKind kind) {
    root_.fields.adStatus = false;
    if (kind == platform::AdKind::Interstitial) preloadInterstitialAd();
}

// A failed advert is asked for again at once.
void Adverts::onAdFailed(platform::AdKind kind) {
    if (kind == platform::AdKind::Interstitial) {
        preloadInterstitialAd();
        return;
    }
    destroyAd();
    banner_new();
}

void Adverts::AdRecallFun() {
    root_.fields.LevelCompletbg = false;
    root_.fields.adStatus = false;
    preloadInterstitialAd();
}

}  // namespace game
