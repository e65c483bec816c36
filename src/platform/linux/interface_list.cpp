/*
 * Folds the system's per-address entries into one active state per interface name, and compares
 * two such lists. systemInterfaces copies the getifaddrs list into entries of its own and frees it
 * before summarizing, so summarizeInterfaces works on plain data alone.
 */
#include "platform/linux/interface_list.h"

#include <algorithm>
#include <map>

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

std::vector<NetworkInterface> summarizeInterfaces(const std::vector<InterfaceEntry>& entries) {
    std::map<std::string, bool> activeByName;
    for (const InterfaceEntry& entry : entries) {
        if (entry.flags & IFF_LOOPBACK) continue;
        const bool active = (entry.flags & IFF_UP) && (entry.flags & IFF_RUNNING);
        // A new name starts as false, so an interface that is down is still listed; false, then
        // true for the same name gives true.
        activeByName[entry.name] = activeByName[entry.name] || active;
    }
    std::vector<NetworkInterface> list;
    for (const auto& [name, active] : activeByName) list.push_back({name, active});
    return list;
}

std::vector<NetworkInterface> systemInterfaces() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return {};
    std::vector<InterfaceEntry> entries;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        entries.push_back({entry->ifa_name, entry->ifa_flags});
    ::freeifaddrs(first);
    return summarizeInterfaces(entries);
}

bool sameInterfaces(const std::vector<NetworkInterface>& a, const std::vector<NetworkInterface>& b) {
    auto same = [](const NetworkInterface& x, const NetworkInterface& y) {
        return x.name == y.name && x.active == y.active;
    };
    // Lists of different lengths are unequal, and order counts.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

}  // namespace platform
