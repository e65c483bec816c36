// The connectivity check: a game started in this run waits behind the
// offline notice `popUp` while no network interface is active, from its
// start on (a game started or continued offline is held too).

#include "ads/adverts.h"
#include "shell/game_root.h"

namespace game {

std::optional<bool> Adverts::deviceOnline() const {
    if (!root_.services.network) return std::nullopt;
    const auto interfaces = root_.services.network->interfaces();
    if (interfaces.empty()) return std::nullopt;
    for (const platform::NetworkInterface& net : interfaces)
        if (net.active) return true;
    return false;
}

bool Adverts::gameStarted() const { return root_.fields.once || root_.vars.monopen; }

// Without network information the previous result stands.
void Adverts::isConnectionOn() {
    const std::optional<bool> online = deviceOnline();
    if (!online) return;
    root_.fields.hasWifi = *online;
    if (*online)
        goOnline();
    else
        goOffline();
}

void Adverts::hideOfflineNotice() {
    if (rt::Clip* notice = root_.child("popUp")) notice->visible = false;
}

void Adverts::goOnline() {
    hideOfflineNotice();
    if (!gameStarted() || !root_.vars.monVal) return;
    root_.vars.monVal = false;
    if (root_.fields.gametimeStart) {
        banner_new();
        root_.audio.soundFun_new();
    }
}

// The clocks hold at once; the notice waits two seconds and shows only if
// the device is still offline then.
void Adverts::goOffline() {
    if (!gameStarted()) return;
    root_.vars.monVal = true;
    root_.after(kOfflineNoticeDelayMs, [this] { showOfflineNotice(); });
}

void Adverts::showOfflineNotice() {
    if (deviceOnline().value_or(root_.fields.hasWifi)) return;
    if (root_.currentFrame() == root_.frameOf("finalpages")) return;
    root_.audio.stopAll();
    if (rt::Clip* notice = root_.child("popUp")) notice->visible = true;
}

}  // namespace game
