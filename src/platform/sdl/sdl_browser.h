#pragma once
// Opens web addresses in the desktop's browser.

#include "platform/services.h"

namespace platform {

class SdlBrowser final : public BrowserService {
public:
    // Hands http, https and file addresses to the system's opener directly,
    // never through a shell; anything else is refused.
    bool open(const std::string& url) override;
};

}  // namespace platform
