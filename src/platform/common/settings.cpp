#include "platform/common/file_address.h"
#include "platform/services.h"

namespace platform {

namespace {

// A page the build names by address, else the program's own page in `pages`.
std::string pageAddress(const char* fromBuild, const std::filesystem::path& pages, const char* file) {
    return *fromBuild ? std::string(fromBuild) : fileAddress(pages / file);
}

}  // namespace

// The values come from the build (cmake/Settings.cmake); the game has no
// settings file.
Settings Settings::fromBuild(const std::filesystem::path& pages) {
    const std::filesystem::path folder = pages.empty() ? std::filesystem::path(SIXROOMS_SOURCE_PAGES) : pages;
    Settings settings;
    settings.adAppId = SIXROOMS_AD_APP_ID;
    settings.bannerUnitId = SIXROOMS_AD_BANNER_UNIT;
    settings.interstitialUnitId = SIXROOMS_AD_INTERSTITIAL_UNIT;
    settings.walkthroughUrl = pageAddress(SIXROOMS_WALKTHROUGH_PAGE, folder, "walkthrough.html");
    settings.privacyUrl = pageAddress(SIXROOMS_PRIVACY_PAGE, folder, "privacy.html");
    return settings;
}

}  // namespace platform
