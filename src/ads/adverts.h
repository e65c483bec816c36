#pragma once
// Banner and interstitial adverts at their moments, and the connectivity
// check that holds a game while the device is offline. Every advert step
// does nothing where the platform has no advert client.

#include "platform/services.h"

namespace game {

class Ads;

class Adverts {
public:
    // Starts the advert client, prepares the banner and preloads an interstitial.
    explicit Adverts(Ads& ads);

    void LOAD_BANNER();
    void showSmartBanner();
    void banner_new();
    void destroyAd();
    void preloadInterstitialAd();
    void disposeInterstitial();
    // Shows the interstitial and, 800 ms later, runs the continuation of
    // every advert reason set now.
    void showPendingInterstitial();
    void AdRecallFun();
    // Online when any network interface is active; offline during a game
    // holds the clocks and, 2 s later, silences and shows the notice.
    void isConnectionOn();

    // Events of the advert client.
    void onAdClosed(platform::AdKind kind);
    void onAdFailed(platform::AdKind kind);

private:
    platform::AdClient* client() const;
    void goOnline();
    void goOffline();
    bool gameStarted() const;

    Ads& ads_;
};

}  // namespace game
