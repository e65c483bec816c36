#pragma once
// One screenshot without a window: the game started on the driver's
// stand-in services, run for a stretch of virtual time, its stage written
// as a PNG.

#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/art_model.h"

namespace driver {

struct ShotOptions {
    std::string file;                    // the PNG to write
    double afterMs = 0;                  // virtual time to run first
    std::filesystem::path storeFolder;   // empty: a new temporary folder
    std::uint64_t seed = 0;
    std::filesystem::path pages;         // the program's own pages; empty: the source tree's
    std::filesystem::path assetsFolder;  // pictures and data files; empty: none
};

// Exit status 0, or 2 with a message on `err` when the game cannot start or
// the file cannot be written.
int runShot(const rt::ArtLibrary& art, const ShotOptions& options, std::ostream& err);

}  // namespace driver
