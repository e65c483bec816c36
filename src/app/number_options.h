#pragma once
// Checks for the numbers of the command line: each must be written plainly
// and lie in a stated range, so that no value runs for ever or changes
// silently on its way in (a seed of -1 that wraps round, a nan, a 1e308).

#include <CLI/CLI.hpp>
#include <cstdint>

namespace app {

// A finite decimal number from `least` to `most`.
CLI::Validator finiteNumberFrom(double least, double most);
// A whole number written in decimal digits alone, from `least` to `most`.
CLI::Validator wholeNumberFrom(std::uint64_t least, std::uint64_t most);

}  // namespace app
