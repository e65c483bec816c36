#pragma once
// The parts of the clock's text: minutes and seconds of the counted play
// time, each at least two digits ("00:01", "01:01", "100:00").

#include <cstdint>
#include <string>

namespace game {

// Decimal text of a non-negative value, with a "0" in front of one digit.
std::string twoDigits(std::int32_t value);

}  // namespace game
