#pragma once
// Opening pages in a new tab. The game's own pages (the walkthrough and
// privacy pages, file addresses in the data) open as the site's copies.

#include <string>

#include "platform/services.h"

namespace web {

inline constexpr const char* kPagesFolder = "/data/pages";

class WebBrowser final : public platform::BrowserService {
public:
    bool open(const std::string& url) override;
    // The site's address in full (https://.../pages/walkthrough.html).
    std::string shownAddress(const std::string& url) const override;
};

// The site's address of a page: a file address in kPagesFolder becomes
// "pages/NAME"; http and https stay; anything else is nothing.
std::string siteAddress(const std::string& url);

}  // namespace web
