#include "platform/services.h"

namespace platform {

// The values come from the build (cmake/Settings.cmake); the game has no
// settings file.
Settings Settings::fromBuild() {
    Settings settings;
    settings.adAppId = SIXROOMS_AD_APP_ID;
    settings.bannerUnitId = SIXROOMS_AD_BANNER_UNIT;
    settings.interstitialUnitId = SIXROOMS_AD_INTERSTITIAL_UNIT;
    settings.walkthroughUrl = SIXROOMS_WALKTHROUGH_URL;
    settings.privacyUrl = SIXROOMS_PRIVACY_URL;
    return settings;
}

}  // namespace platform
