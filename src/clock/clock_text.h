#pragma once
// The parts of the clock's text: minutes and seconds of the counted play
// time, each at least two digits ("00:01", "01:01", "100:00").

#include <cstdint>
#include <string>

namespace game {

// Decimal text of a non-negative value, with a "0" in front of one digit.
std::string twoDigits(std::int32_t value);

// The clock's text from the kept minute and second parts, each shown with
// at least two digits (a new game keeps "0" and "0": "00:00").
std::string clockText(const std::string& minutes, const std::string& seconds);

}  // namespace game
