/*
 * Joins the version and build macros into two lines, without a final newline.
 */
#include "app/version.h"

namespace app {

std::string versionText() {
    return std::string("sixrooms ") + SIXROOMS_VERSION + "\nbuild " + SIXROOMS_BUILD;
}

}  // namespace app
