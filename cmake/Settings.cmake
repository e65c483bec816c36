# Build settings: the advert identifiers and the two web pages. The pages
# default to the project's own files under docs/, opened as file addresses.
set(SIXROOMS_AD_APP_ID "" CACHE STRING "Advert application identifier")
set(SIXROOMS_AD_BANNER_UNIT "" CACHE STRING "Banner advert unit identifier")
set(SIXROOMS_AD_INTERSTITIAL_UNIT "" CACHE STRING "Interstitial advert unit identifier")
set(SIXROOMS_WALKTHROUGH_URL "file://${CMAKE_SOURCE_DIR}/docs/walkthrough.html" CACHE STRING "Walkthrough page address")
set(SIXROOMS_PRIVACY_URL "file://${CMAKE_SOURCE_DIR}/docs/privacy.html" CACHE STRING "Privacy page address")

set(SIXROOMS_SETTING_DEFINES
  SIXROOMS_AD_APP_ID="${SIXROOMS_AD_APP_ID}"
  SIXROOMS_AD_BANNER_UNIT="${SIXROOMS_AD_BANNER_UNIT}"
  SIXROOMS_AD_INTERSTITIAL_UNIT="${SIXROOMS_AD_INTERSTITIAL_UNIT}"
  SIXROOMS_WALKTHROUGH_URL="${SIXROOMS_WALKTHROUGH_URL}"
  SIXROOMS_PRIVACY_URL="${SIXROOMS_PRIVACY_URL}")
