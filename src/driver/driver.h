#pragma once
// The headless driver: runs a script against the game in virtual time with
// stand-in services. Exit status: 0 all expects held, 1 one failed, 2 script error.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "runtime/art_model.h"

namespace driver {

struct DriverOptions {
    std::string script;                 // path, or "-" for standard input
    std::filesystem::path storeFolder;  // empty: a new temporary folder
    std::string ads = "none";           // "none" or "fake"
    std::uint64_t seed = 0;
    std::filesystem::path pages;        // the program's own pages; empty: the source tree's
    std::filesystem::path assetsFolder;  // pictures and data files; empty: none
};

int runHeadless(const rt::ArtLibrary& art, const DriverOptions& options);
// The same with the report (prints, failures, script errors, the closing
// line) on `out` and problems outside the script (no such file) on `err`.
int runHeadless(const rt::ArtLibrary& art, const DriverOptions& options, std::ostream& out, std::ostream& err);

}  // namespace driver
