#pragma once
// The network as the browser tells it: one interface, "browser", active
// while navigator.onLine holds. The page's online and offline events ask
// for a look; a change is passed on once.

#include <functional>
#include <vector>

#include "platform/services.h"

namespace web {

class WebNetwork final : public platform::NetworkService {
public:
    WebNetwork();

    std::vector<platform::NetworkInterface> interfaces() const override;
    void onChange(std::function<void()> handler) override { handler_ = std::move(handler); }

    // The browser said the state may have changed; on the game thread.
    void look();

private:
    bool online_;
    std::function<void()> handler_;
};

}  // namespace web
