#pragma once
// The network service on Linux: the interfaces from the system, and one
// change notice per actual change of their names or active states.

#include <functional>
#include <vector>

#include "platform/services.h"

namespace platform {

class SystemNetwork final : public NetworkService {
public:
    using Source = std::function<std::vector<NetworkInterface>()>;
    // True when the interfaces may have changed since it was last asked.
    using Trigger = std::function<bool()>;

    // The system's interfaces; changes are heard through netlink, or looked
    // for every two seconds where netlink cannot be opened.
    SystemNetwork();
    SystemNetwork(Source source, Trigger mayHaveChanged);

    std::vector<NetworkInterface> interfaces() const override;
    void onChange(std::function<void()> handler) override;

    // Called by the front end every frame on the game thread. Calls the
    // handler once if the interfaces differ from those last seen.
    void poll();

private:
    Source source_;
    Trigger mayHaveChanged_;
    std::vector<NetworkInterface> lastSeen_;
    std::function<void()> handler_;
};

}  // namespace platform
