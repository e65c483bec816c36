#pragma once
// Where the program finds its art and sound assets.

#include <filesystem>

namespace app {

// SIXROOMS_ART if set, else art/ beside the executable, else the source tree's.
std::filesystem::path defaultArtFolder();
// SIXROOMS_ASSETS if set, else assets/ beside the executable.
std::filesystem::path defaultAssetsFolder();

}  // namespace app
