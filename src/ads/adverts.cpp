#include "ads/adverts.h"

#include "shell/ads.h"

namespace game {

Adverts::Adverts(Ads& ads) : ads_(ads) {
    platform::AdClient* ad = client();
    if (!ad) return;
    ad->start(ads_.services.settings.adAppId);
    ad->onEvent([this](platform::AdEvent event, platform::AdKind kind) {
        if (event == platform::AdEvent::Closed) onAdClosed(kind);
        if (event == platform::AdEvent::Failed) onAdFailed(kind);
    });
    LOAD_BANNER();
    preloadInterstitialAd();
}

platform::AdClient* Adverts::client() const {
    platform::AdClient* ad = ads_.services.ads;
    return ad && ad->available() ? ad : nullptr;
}

void Adverts::LOAD_BANNER() {
    if (auto* ad = client()) ad->bannerInit(ads_.services.settings.bannerUnitId);
}

void Adverts::showSmartBanner() {
    if (auto* ad = client(); ad && !ads_.fields.isBackground) ad->bannerRequest();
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
        ad->interstitialInit(ads_.services.settings.interstitialUnitId);
        ad->interstitialRequest();
    }
}

void Adverts::disposeInterstitial() {
    if (auto* ad = client()) {
        ads_.fields.adStatus = false;
        ad->interstitialDispose();
    }
}

void Adverts::showPendingInterstitial() {
    platform::AdClient* ad = client();
    if (!ad) return;
    if (ads_.fields.isBackground) {
        disposeInterstitial();
        return;
    }
    ads_.fields.adStatus = true;
    ad->interstitialShow();
    Ads& root = ads_;
    if (root.fields.LoaderAdShow) root.after(800, [&root] { root.gotoAndStop(2); });
    if (root.fields.FinalAdShow)
        root.after(800, [&root] {
            if (rt::Clip* holder = root.child("nMc")) holder->gotoAndStop(3);
        });
    if (root.fields.ExitAdShow)
        root.after(800, [&root] {
            root.fields.ExitAdShow = false;
            if (rt::Clip* relay = root.child("Exitbgshow")) relay->gotoAndStop(2);
        });
}

void Adverts::onAdClosed(platform::AdKind kind) {
    ads_.fields.adStatus = false;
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
    ads_.fields.LevelCompletbg = false;
    ads_.fields.adStatus = false;
    preloadInterstitialAd();
}

bool Adverts::gameStarted() const { return ads_.fields.once || ads_.vars.monopen; }

void Adverts::isConnectionOn() {
    if (!ads_.services.network) return;
    auto interfaces = ads_.services.network->interfaces();
    if (interfaces.empty()) return;
    bool online = false;
    for (const auto& net : interfaces) {
        if (net.active) {
            online = true;
            break;
        }
    }
    ads_.fields.hasWifi = online;
    if (online)
        goOnline();
    else
        goOffline();
}

void Adverts::goOnline() {
    if (rt::Clip* notice = ads_.child("popUp")) notice->visible = false;
    if (!gameStarted() || !ads_.vars.monVal) return;
    ads_.vars.monVal = false;
    if (ads_.fields.gametimeStart) {
        banner_new();
        ads_.audio.soundFun_new();
    }
}

void Adverts::goOffline() {
    if (!gameStarted()) return;
    ads_.vars.monVal = true;
    Ads& root = ads_;
    root.after(2000, [&root] {
        root.audio.stopAll();
        if (rt::Clip* notice = root.child("popUp")) notice->visible = true;
    });
}

}  // namespace game
