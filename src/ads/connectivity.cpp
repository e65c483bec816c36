// The connectivity check: a game started in this run waits behind the
// offline notice `popUp` while no network interface is active.

#include "ads/adverts.h"
#include "shell/ads.h"

namespace game {

std::optional<bool> Adverts::deviceOnline() const {
    if (!ads_.services.network) return std::nullopt;
    const auto interfaces = ads_.services.network->interfaces();
    if (interfaces.empty()) return std::nullopt;
    for (const platform::NetworkInterface& net : interfaces)
        if (net.active) return true;
    return false;
}

bool Adverts::gameStarted() const { return ads_.fields.once || ads_.vars.monopen; }

// Without network information the previous result stands.
void Adverts::isConnectionOn() {
    const std::optional<bool> online = deviceOnline();
    if (!online) return;
    ads_.fields.hasWifi = *online;
    if (*online)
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

// The clocks hold at once; the notice waits two seconds and shows only if
// the device is still offline then.
void Adverts::goOffline() {
    if (!gameStarted()) return;
    ads_.vars.monVal = true;
    ads_.after(kOfflineNoticeDelayMs, [this] { showOfflineNotice(); });
}

void Adverts::showOfflineNotice() {
    if (deviceOnline().value_or(ads_.fields.hasWifi)) return;
    ads_.audio.stopAll();
    if (rt::Clip* notice = ads_.child("popUp")) notice->visible = true;
}

}  // namespace game
