/*
 * Appends a fixed word to the log for each advert call and does nothing else; the app and unit ids
 * are dropped. No event follows a request by itself: events come only through inject, which runs
 * the handler before it returns.
 */
#include "platform/headless/fake_ad_client.h"

namespace platform {

void FakeAdClient::start(const std::string&) { log_.push_back("start"); }

void FakeAdClient::bannerInit(const std::string&) { log_.push_back("banner.init"); }

void FakeAdClient::bannerRequest() { log_.push_back("banner.request"); }

void FakeAdClient::bannerDispose() { log_.push_back("banner.dispose"); }

void FakeAdClient::interstitialInit(const std::string&) { log_.push_back("interstitial.init"); }

void FakeAdClient::interstitialRequest() { log_.push_back("interstitial.request"); }

void FakeAdClient::interstitialShow() { log_.push_back("interstitial.show"); }

void FakeAdClient::interstitialDispose() { log_.push_back("interstitial.dispose"); }

void FakeAdClient::onEvent(std::function<void(AdEvent, AdKind)> handler) {
    handler_ = std::move(handler);
}

void FakeAdClient::inject(AdEvent event, AdKind kind) {
    // Without a handler the event is dropped, not queued for a later one.
    if (handler_) handler_(event, kind);
}

}  // namespace platform
