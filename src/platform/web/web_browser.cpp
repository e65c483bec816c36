/*
 * Maps the game's addresses to ones the site can open; opening and showing share the mapping, but
 * a refused address is not opened and is shown unchanged.
 */
#include "platform/web/web_browser.h"

#include "platform/common/address_check.h"
#include "platform/web/page.h"

namespace web {

std::string siteAddress(const std::string& url) {
    if (!platform::isOpenableAddress(url)) return {};
    const std::string pages = std::string("file://") + kPagesFolder + "/";
    if (url.rfind(pages, 0) == 0) {
        const std::string name = url.substr(pages.size());
        return name.find('/') == std::string::npos ? "pages/" + name : std::string();
    }
    if (url.rfind("file:", 0) == 0) return {};
    return url;
}

bool WebBrowser::open(const std::string& url) {
    const std::string address = siteAddress(url);
    return !address.empty() && openInNewTab(address);
}

std::string WebBrowser::shownAddress(const std::string& url) const {
    const std::string address = siteAddress(url);
    return address.empty() ? url : fullAddress(address);
}

}  // namespace web
