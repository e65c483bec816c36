#pragma once
// An advert client for the headless driver: logs every call and delivers the
// events a script injects.

#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

class FakeAdClient final : public AdClient {
public:
    bool available() const override { return true; }
    void start(const std::string& appId) override;
    void bannerInit(const std::string& unitId) override;
    void bannerRequest() override;
    void bannerDispose() override;
    void interstitialInit(const std::string& unitId) override;
    void interstitialRequest() override;
    void interstitialShow() override;
    void interstitialDispose() override;
    void onEvent(std::function<void(AdEvent, AdKind)> handler) override;

    // Delivers an event to the registered handler, as the advert network would.
    void inject(AdEvent event, AdKind kind);

    // "start", "banner.init", "banner.request", ... oldest first.
    const std::vector<std::string>& log() const { return log_; }
    void clear() { log_.clear(); }

private:
    std::vector<std::string> log_;
    std::function<void(AdEvent, AdKind)> handler_;
};

}  // namespace platform
