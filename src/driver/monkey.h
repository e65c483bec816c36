#pragma once
// Random play as a soak: `sixrooms --headless --monkey N --seed S` plays N
// random steps and checks after each what a player relies on. On a failure
// it prints the seed and the step and leaves the steps so far as a driver
// script that plays the same game again.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>

#include "runtime/art_model.h"

namespace driver {

class HeadlessGame;

// The most steps one run may take.
inline constexpr long long kMaxMonkeySteps = 10'000'000;

struct MonkeyOptions {
    long long steps = 0;
    std::uint64_t seed = 0;
    std::filesystem::path storeFolder;  // empty: a new temporary folder
    std::filesystem::path reproducer;   // where the steps are written as they run
    // Continue the saved game in `storeFolder` first and after every
    // relaunch, and never tap a control that erases it.
    bool continueSaved = false;
    // A further check after every step, as a hunt for one fault may add:
    // what no longer holds, or "".
    std::function<std::string(HeadlessGame&)> extraCheck;
};

// The script file a run with `seed` writes by default, in the current folder.
std::filesystem::path defaultReproducer(std::uint64_t seed);

// Exit status: 0 when every check held, 1 on a failure, 2 when it cannot
// start (the steps cannot be written, no saved game to continue); the report
// goes to `out`. A run that held says how many steps ended in each room.
int runMonkey(const rt::ArtLibrary& art, const MonkeyOptions& options, std::ostream& out);

}  // namespace driver
