#pragma once
// The house's rules for art a player sees, as far as the art can state
// them: text large enough to read where it is drawn, a mark beside each
// colour of a colour clue, and the title of a close-up in a band of its own
// that no named child reaches into. Faults are listed, not thrown: art that
// breaks a rule still loads and plays.

#include <string>
#include <vector>

#include "runtime/art_model.h"

namespace rt {

constexpr float kSmallestText = 14;      // stage pixels
constexpr float kSmallestClueText = 18;  // stage pixels, in symbols tagged "clue"
// Colour marks are the symbols whose names start so (MarkRed, ...).
constexpr const char* kColourMarkPrefix = "Mark";

struct HouseRuleFault {
    std::string file, symbol, field, problem;
    std::string message() const;
};

std::vector<HouseRuleFault> houseRuleFaults(const ArtLibrary& library);

}  // namespace rt
