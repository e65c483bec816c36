/*
 * Sends a page address to the browser and falls back to an on-screen notice when that fails,
 * whether open() reports it at once or the late-failure handler does afterwards.
 */
#include "shell/page_opener.h"

namespace game {

PageOpener::PageOpener(const Screen& screen, platform::BrowserService* browser) : screen_(screen), browser_(browser) {
    if (browser_) browser_->onLateFailure([this](const std::string& url) { showNotice(url); });
}

PageOpener::~PageOpener() {
    // The handler captured `this`, so it is replaced by an empty one before the object goes.
    if (browser_) browser_->onLateFailure({});
}

void PageOpener::open(const std::string& url) {
    if (!browser_ || !browser_->open(url)) showNotice(url);
}

void PageOpener::showNotice(const std::string& url) {
    notOpened.emit();
    rt::Clip* notice = screen_.child("pageNotice");
    if (!notice) return;
    if (rt::Clip* address = notice->child("address_txt")) address->text = browser_ ? browser_->shownAddress(url) : url;
    notice->visible = true;
    if (rt::Clip* close = notice->child("closeBtn"))
        close->arm(rt::PointerEvent::Click, "closePageNotice", [notice](const rt::PointerInfo&) { notice->visible = false; });
}

}  // namespace game
