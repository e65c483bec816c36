/*
 * Pads the clock's parts to two digits and joins them with a colon.
 */
#include "clock/clock_text.h"

namespace game {

namespace {

// Longer text stays whole: "7" becomes "07", "100" stays "100", and an empty part becomes "00".
std::string padded(std::string digits) { return digits.size() < 2 ? std::string(2 - digits.size(), '0') + digits : digits; }

}  // namespace

std::string twoDigits(std::int32_t value) { return padded(std::to_string(value)); }

std::string clockText(const std::string& minutes, const std::string& seconds) {
    return padded(minutes) + ":" + padded(seconds);
}

}  // namespace game
