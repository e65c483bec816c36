/*
 * Remembers the last known online state and calls the handler only when a look finds a different
 * one.
 */
#include "platform/web/web_network.h"

#include "platform/web/page.h"

namespace web {

WebNetwork::WebNetwork() : online_(browserOnline()) {}

std::vector<platform::NetworkInterface> WebNetwork::interfaces() const { return {{"browser", online_}}; }

void WebNetwork::look() {
    const bool online = browserOnline();
    if (online == online_) return;
    online_ = online;
    if (handler_) handler_();
}

}  // namespace web
