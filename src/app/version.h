#pragma once
// What `sixrooms --version` prints: the program's name, its version and the
// build it comes from.

#include <string>

namespace app {

std::string versionText();

}  // namespace app
