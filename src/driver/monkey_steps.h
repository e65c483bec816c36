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

// The lines that continue the saved game from a fresh launch: the loader
// runs out onto the menu, continue resumes the game.
std::vector<std::string> continueLines();

class MonkeySteps {
public:
    // Keeping the saved game: every relaunch continues it, and no tap goes to
    // a control that erases it (play on the menu, play-again at the end).
    enum class Saved { MayErase, Keep };

    explicit MonkeySteps(std::uint64_t seed, Saved saved = Saved::MayErase) : random_(seed), saved_(saved) {}

    // The lines of the next step in the game under `root`.
    std::vector<std::string> next(rt::Clip& root);

private:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::string shortWait() { return "wait " + std::to_string(between(0, 1200)); }
    std::string tapSomewhere(rt::Clip& root);
    std::string tapAtRandom(rt::Clip& root);
    bool mayTouch(const rt::Clip& clip) const;
    std::vector<std::string> relaunch();

    std::mt19937_64 random_;
    Saved saved_;
    bool networkOn_ = true;
};

}  // namespace driver
