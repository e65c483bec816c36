#pragma once
// Random play as a soak: `sixrooms --headless --monkey N --seed S` plays N
// random steps and checks after each what a player relies on. On a failure
// it prints the seed and the step and leaves the steps so far as a driver
// script that plays the same game again.

#include <cstdint>
#include <filesystem>
#include <ostream>

#include "runtime/art_model.h"

namespace driver {

// The most steps one run may take.
inline constexpr long long kMaxMonkeySteps = 10'000'000;

struct MonkeyOptions {
    long long steps = 0;
    std::uint64_t seed = 0;
    std::filesystem::path storeFolder;  // empty: a new temporary folder
    std::filesystem::path reproducer;   // where the steps are written as they run
};

// The script file a run with `seed` writes by default, in the current folder.
std::filesystem::path defaultReproducer(std::uint64_t seed);

// Exit status: 0 when every check held, 1 on a failure; the report goes to `out`.
int runMonkey(const rt::ArtLibrary& art, const MonkeyOptions& options, std::ostream& out);

}  // namespace driver
