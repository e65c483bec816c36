/*
 * Logs and accepts an address only while switched on and when isOpenableAddress passes it.
 */
#include "platform/headless/logging_browser.h"

#include "platform/common/address_check.h"

namespace platform {

bool LoggingBrowser::open(const std::string& url) {
    if (!on_ || !isOpenableAddress(url)) return false;
    log_.push_back(url);
    return true;
}

}  // namespace platform
