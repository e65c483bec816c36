#pragma once
// Which addresses the game may hand to a browser.

#include <string_view>

namespace platform {

// True for http://, https:// and file:// addresses (the scheme in any case)
// with something after the scheme and no control characters.
bool isOpenableAddress(std::string_view address);

}  // namespace platform
