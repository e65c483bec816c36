#pragma once
// Banner and interstitial adverts at their moments, and the connectivity
// check that holds a game while the device is offline. Every call to the
// advert client is skipped where the platform has none; the steps that
// follow an interstitial still run, so no screen waits for an advert.

#include <optional>

#include "platform/services.h"

namespace game {

class GameRoot;

class Adverts {
public:
    static constexpr double kContinueDelayMs = 800;
    static constexpr double kOfflineNoticeDelayMs = 2000;

    // Starts the advert client, prepares the banner and preloads an interstitial.
    explicit Adverts(GameRoot& game);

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
    void onNetwork_ChangeHandler() { isConnectionOn(); }
    // The level-complete screen is never covered: play-again stays in reach.
    void hideOfflineNotice();

    // Events of the advert client.
    void onAdClosed(platform::AdKind kind);
    void onAdFailed(platform::AdKind kind);

private:
    platform::AdClient* client() const;
    void armContinuations();
    // The continuations of the reasons loader, final and exit.
    void PlayGoFun();
    void FianlGoFun();
    void ExitGoFun();

    // The platform's answer, or nullopt where it gives no network information.
    std::optional<bool> deviceOnline() const;
    void goOnline();
    void goOffline();
    void showOfflineNotice();
    bool gameStarted() const;

    GameRoot& root_;
};

}  // namespace game
