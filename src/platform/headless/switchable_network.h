#pragma once
// A network for the headless driver: one interface, "eth0", switched on and
// off by the script. It starts active.

#include <functional>
#include <vector>

#include "platform/services.h"

namespace platform {

class SwitchableNetwork final : public NetworkService {
public:
    std::vector<NetworkInterface> interfaces() const override;
    void onChange(std::function<void()> handler) override;

    // Calls the change handler once when the state actually changes.
    void setActive(bool active);
    bool active() const { return active_; }

private:
    bool active_ = true;
    std::function<void()> handler_;
};

}  // namespace platform
