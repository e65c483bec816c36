#pragma once
// Banner and interstitial adverts at their moments, and the connectivity
// check that holds a game while the device is offline. Every call to the
// advert client is skipped where the platform has none; the steps that
// follow an interstitial still run, so no screen waits for an advert.

#include <optional>

#include "platform/services.h"
#include "shell/screen.h"
#include "shell/signal.h"
#include "state/game_fields.h"
#include "state/my_var.h"

namespace game {

class Adverts {
public:
    static constexpr double kContinueDelayMs = 800;
    static constexpr double kOfflineNoticeDelayMs = 2000;

    // What the adverts use of the platform; any of them may be absent.
    struct Platform {
        platform::AdClient* ads = nullptr;
        platform::NetworkService* network = nullptr;
        const platform::Settings& settings;
    };

    // Starts the advert client, prepares the banner and preloads an interstitial.
    Adverts(const Screen& screen, Platform platform, GameFields& fields, MyVar& vars);

    // The offline notice shows over a game: it falls silent.
    Signal<> playHeld;
    // The device is online again during a game: its music may play on.
    Signal<> playResumed;

    // The design's LOAD_BANNER, showSmartBanner and banner_new.
    void loadBanner();
    void showBanner();
    void renewBanner();
    void destroyAd();
    void preloadInterstitialAd();
    void disposeInterstitial();
    // Shows the interstitial and, 800 ms later, runs the continuation of
    // every advert reason set now.
    void showPendingInterstitial();
    // Ready for adverts again after the level-complete screen or the exit
    // dialog held them (the design's AdRecallFun).
    void readyAgain();
    // The exit dialog opens: no interstitial stays (one shown over the
    // loader or the level-complete screen goes first).
    void clearForExitDialog(bool onLoader);
    // The exit dialog was answered no: ready again, the banner of play in a
    // room asked for again.
    void afterExitDialog(bool inRoom);

    // Online when any network interface is active; offline during a game
    // holds the clocks and, 2 s later, silences and shows the notice.
    // (The design's isConnectionOn.)
    void checkConnection();
    // The level-complete screen is never covered: play-again stays in reach.
    void hideOfflineNotice();

    // Events of the advert client.
    void onAdClosed(platform::AdKind kind);
    void onAdFailed(platform::AdKind kind);

private:
    platform::AdClient* client() const;
    void armContinuations();
    // The continuations of the reasons loader, final and exit (the design's
    // PlayGoFun, FianlGoFun and ExitGoFun).
    void continueToMenu();
    void endLevelComplete();
    void continueToExit();

    // The platform's answer, or nullopt where it gives no network information.
    std::optional<bool> deviceOnline() const;
    void goOnline();
    void goOffline();
    void showOfflineNotice();
    bool gameStarted() const;

    const Screen& screen_;
    Platform platform_;
    GameFields& fields_;
    MyVar& vars_;
};

}  // namespace game
