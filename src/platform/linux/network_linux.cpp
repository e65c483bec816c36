/*
 * Finds interface changes by polling: a trigger says whether anything may have happened, and only
 * then does poll fetch the list and compare it with the one last seen.
 */
#include "platform/linux/network_linux.h"

#include <chrono>
#include <memory>

#include "platform/linux/interface_list.h"
#include "platform/linux/netlink_watch.h"

namespace platform {
namespace {

SystemNetwork::Trigger everyInterval(std::chrono::steady_clock::duration interval) {
    return [interval, next = std::chrono::steady_clock::now() + interval]() mutable {
        const auto now = std::chrono::steady_clock::now();
        if (now < next) return false;
        // Counted from now, not from the old deadline, so a late call causes no burst: with 2 s, a
        // call at 5 s sets 7 s.
        next = now + interval;
        return true;
    };
}

SystemNetwork::Trigger systemTrigger() {
    // Shared because std::function needs a copyable callable and the watch cannot be copied.
    auto watch = std::make_shared<NetlinkWatch>();
    if (!watch->isOpen()) return everyInterval(std::chrono::seconds(2));
    return [watch] { return watch->drain(); };
}

}  // namespace

SystemNetwork::SystemNetwork() : SystemNetwork(systemInterfaces, systemTrigger()) {}

// lastSeen_ calls the member source_, which is declared first and so already set.
SystemNetwork::SystemNetwork(Source source, Trigger mayHaveChanged)
    : source_(std::move(source)), mayHaveChanged_(std::move(mayHaveChanged)), lastSeen_(source_()) {}

std::vector<NetworkInterface> SystemNetwork::interfaces() const { return source_(); }

void SystemNetwork::onChange(std::function<void()> handler) { handler_ = std::move(handler); }

void SystemNetwork::poll() {
    if (!mayHaveChanged_()) return;
    std::vector<NetworkInterface> now = source_();
    if (sameInterfaces(now, lastSeen_)) return;
    // Stored before the handler runs, so the handler already finds the new state recorded.
    lastSeen_ = std::move(now);
    if (handler_) handler_();
}

}  // namespace platform
