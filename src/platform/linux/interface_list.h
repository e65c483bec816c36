#pragma once
// The network interfaces as the game sees them: one entry per interface name,
// loopback left out.

#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

// One address entry of an interface as the system lists it; an interface
// appears once per address family, always with the same flags.
struct InterfaceEntry {
    std::string name;
    unsigned flags = 0;  // IFF_* flags
};

// One entry per name, sorted by name, loopback left out; an interface is
// active when it is up and running.
std::vector<NetworkInterface> summarizeInterfaces(const std::vector<InterfaceEntry>& entries);

// The system's interfaces, summarized.
std::vector<NetworkInterface> systemInterfaces();

bool sameInterfaces(const std::vector<NetworkInterface>& a, const std::vector<NetworkInterface>& b);

}  // namespace platform
