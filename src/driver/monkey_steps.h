#pragma once
// The steps of random play, as driver script lines: mostly taps with random
// waits, at random stage points or at something that shows a hand cursor
// (so that play gets past the menu), now and then a back key, a trip to the
// background, a network change or a relaunch. The same seed on the same game
// gives the same steps.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace driver {

class MonkeySteps {
public:
    explicit MonkeySteps(std::uint64_t seed) : random_(seed) {}

    // The lines of the next step in the game under `root`.
    std::vector<std::string> next(const rt::Clip& root);

private:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::string shortWait() { return "wait " + std::to_string(between(0, 1200)); }
    std::string tapSomewhere(const rt::Clip& root);

    std::mt19937_64 random_;
    bool networkOn_ = true;
};

}  // namespace driver
