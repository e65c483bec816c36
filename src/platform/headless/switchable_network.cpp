/*
 * Reports one interface whose state is stored before the handler runs, so a handler that calls
 * interfaces() sees the new state.
 */
#include "platform/headless/switchable_network.h"

namespace platform {

std::vector<NetworkInterface> SwitchableNetwork::interfaces() const { return {{"eth0", active_}}; }

void SwitchableNetwork::onChange(std::function<void()> handler) { handler_ = std::move(handler); }

void SwitchableNetwork::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (handler_) handler_();
}

}  // namespace platform
