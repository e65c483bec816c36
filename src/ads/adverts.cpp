/*
 * Drives the banner and the interstitial of the platform's advert client, and moves the screen on
 * after an interstitial. An interstitial is requested ahead of time, shown when a screen asks for
 * it, and requested again once it closes or fails. The field adStatus is set when one is shown and
 * cleared when an advert closes or the interstitial is disposed. The continuations hang on timers
 * of the root clip and not on the client's events, so they run whether or not an advert appeared.
 */
#include "ads/adverts.h"

#include "shell/screen_frames.h"

namespace game {

Adverts::Adverts(const Screen& screen, Platform platform, GameFields& fields, MyVar& vars)
    : screen_(screen), platform_(platform), fields_(fields), vars_(vars) {
    // The handler is registered before the first requests, so an event they cause already reaches
    // it. It captures this object, which must therefore outlive the client's events.
    platform::AdClient* ad = client();
    if (!ad) return;
    ad->start(platform_.settings.adAppId);
    ad->onEvent([this](platform::AdEvent event, platform::AdKind kind) {
        if (event == platform::AdEvent::Closed) onAdClosed(kind);
        if (event == platform::AdEvent::Failed) onAdFailed(kind);
    });
    loadBanner();
    preloadInterstitialAd();
}

// Availability is asked again at each call, so a client that stops being available is treated as
// absent from then on.
platform::AdClient* Adverts::client() const {
    platform::AdClient* ad = platform_.ads;
    return ad && ad->available() ? ad : nullptr;
}

void Adverts::loadBanner() {
    if (auto* ad = client()) ad->bannerInit(platform_.settings.bannerUnitId);
}

void Adverts::showBanner() {
    if (auto* ad = client(); ad && !fields_.isBackground) ad->bannerRequest();
}

void Adverts::renewBanner() {
    loadBanner();
    showBanner();
}

void Adverts::destroyAd() {
    if (auto* ad = client()) ad->bannerDispose();
}

void Adverts::preloadInterstitialAd() {
    if (auto* ad = client()) {
        ad->interstitialInit(platform_.settings.interstitialUnitId);
        ad->interstitialRequest();
    }
}

void Adverts::disposeInterstitial() {
    if (auto* ad = client()) {
        fields_.adStatus = false;
        ad->interstitialDispose();
    }
}

// While the exit dialog is up nothing shows, and a new exit request is
// already answered by the dialog on screen.
void Adverts::showPendingInterstitial() {
    // In the background the advert is dropped and the return comes before any continuation is
    // armed. Only the exit reason is cleared; the loader and final reasons stay set.
    if (fields_.isBackground) {
        disposeInterstitial();
        fields_.ExitAdShow = false;
        return;
    }
    if (auto* ad = client()) {
        fields_.adStatus = true;
        ad->interstitialShow();
    }
    // Outside the client test, so that without adverts the screen still moves on after 800 ms.
    armContinuations();
}

// The reasons are read now, not when the timers fire. They are independent: two set reasons arm
// two timers.
void Adverts::armContinuations() {
    rt::Clip& root = screen_.root();
    if (fields_.LoaderAdShow) root.after(kContinueDelayMs, [this] { continueToMenu(); });
    if (fields_.FinalAdShow) root.after(kContinueDelayMs, [this] { endLevelComplete(); });
    if (fields_.ExitAdShow) root.after(kContinueDelayMs, [this] { continueToExit(); });
}

void Adverts::continueToMenu() { screen_.root().gotoAndStop("playpage"); }

void Adverts::endLevelComplete() {
    if (rt::Clip* holder = screen_.child("nMc")) holder->gotoAndStop(kLevelCompleteEndFrame);
}

void Adverts::continueToExit() {
    fields_.ExitAdShow = false;
    if (rt::Clip* relay = screen_.child("Exitbgshow")) relay->gotoAndStop(kExitRelayOpenFrame);
}

void Adverts::onAdClosed(platform::AdKind kind) {
    fields_.adStatus = false;
    if (kind == platform::AdKind::Interstitial) preloadInterstitialAd();
}

// A failed advert is asked for again at once.
void Adverts::onAdFailed(platform::AdKind kind) {
    if (kind == platform::AdKind::Interstitial) {
        preloadInterstitialAd();
        return;
    }
    // The failed banner is disposed before a new one is set up. In the background renewBanner only
    // initialises it and requests nothing.
    destroyAd();
    renewBanner();
}

void Adverts::readyAgain() {
    fields_.LevelCompletbg = false;
    fields_.adStatus = false;
    preloadInterstitialAd();
}

void Adverts::clearForExitDialog(bool onLoader) {
    if (fields_.LevelCompletbg) disposeInterstitial();
    if (onLoader && fields_.adStatus) disposeInterstitial();
    disposeInterstitial();
}

void Adverts::afterExitDialog(bool inRoom) {
    readyAgain();
    if (inRoom) renewBanner();
    preloadInterstitialAd();
}

}  // namespace game
