# Build settings: the advert identifiers and the two web pages. Left empty,
# a page is the program's own file (docs/ in the source tree, the installed
# copy for the installed program), opened as a file address.
set(SIXROOMS_AD_APP_ID "" CACHE STRING "Advert application identifier")
set(SIXROOMS_AD_BANNER_UNIT "" CACHE STRING "Banner advert unit identifier")
set(SIXROOMS_AD_INTERSTITIAL_UNIT "" CACHE STRING "Interstitial advert unit identifier")
set(SIXROOMS_WALKTHROUGH_PAGE "" CACHE STRING "Walkthrough page address (empty: the program's own page)")
set(SIXROOMS_PRIVACY_PAGE "" CACHE STRING "Privacy page address (empty: the program's own page)")

set(SIXROOMS_SETTING_DEFINES
  SIXROOMS_AD_APP_ID="${SIXROOMS_AD_APP_ID}"
  SIXROOMS_AD_BANNER_UNIT="${SIXROOMS_AD_BANNER_UNIT}"
  SIXROOMS_AD_INTERSTITIAL_UNIT="${SIXROOMS_AD_INTERSTITIAL_UNIT}"
  SIXROOMS_WALKTHROUGH_PAGE="${SIXROOMS_WALKTHROUGH_PAGE}"
  SIXROOMS_PRIVACY_PAGE="${SIXROOMS_PRIVACY_PAGE}"
  SIXROOMS_SOURCE_PAGES="${CMAKE_SOURCE_DIR}/docs")
