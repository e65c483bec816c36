// The connectivity check: a game started in this run waits behind the
// offline notice `popUp` while no network interface is active, from its
// start on (a game started or continued offline is held too).

#include "ads/adverts.h"

namespace game {

std::optional<bool> Adverts::deviceOnline() const {
    if (!platform_.network) return std::nullopt;
    const auto interfaces = platform_.network->interfaces();
    if (interfaces.empty()) return std::nullopt;
    for (const platform::NetworkInterface& net : interfaces)
        if (net.active) return true;
    return false;
}

bool Adverts::gameStarted() const { return fields_.once || vars_.monopen; }

// Without network information the previous result stands.
void Adverts::checkConnection() {
    const std::optional<bool> online = deviceOnline();
    if (!online) return;
    fields_.hasWifi = *online;
    if (*online)
        goOnline();
    else
        goOffline();
}

void Adverts::hideOfflineNotice() {
    if (rt::Clip* notice = screen_.child("popUp")) notice->visible = false;
}

void Adverts::goOnline() {
    hideOfflineNotice();
    if (!gameStarted() || !vars_.monVal) return;
    vars_.monVal = false;
    if (fields_.gametimeStart) {
        renewBanner();
        playResumed.emit();
    }
}

// The clocks hold at once; the notice waits two seconds and shows only if
// the device is still offline then.
void Adverts::goOffline() {
    if (!gameStarted()) return;
    vars_.monVal = true;
    screen_.root().after(kOfflineNoticeDelayMs, [this] { showOfflineNotice(); });
}

void Adverts::showOfflineNotice() {
    if (deviceOnline().value_or(fields_.hasWifi)) return;
    const rt::Clip& root = screen_.root();
    if (root.currentFrame() == root.frameOf("finalpages")) return;
    playHeld.emit();
    if (rt::Clip* notice = screen_.child("popUp")) notice->visible = true;
}

}  // namespace game
