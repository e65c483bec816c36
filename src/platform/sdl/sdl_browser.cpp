/*
 * True means SDL accepted the request, not that a page has opened.
 */
#include "platform/sdl/sdl_browser.h"

#include <SDL.h>

#include "platform/common/address_check.h"

namespace platform {

bool SdlBrowser::open(const std::string& url) {
    return isOpenableAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform
