/*
 * Pads by text length: 7 becomes "07", 100 stays "100".
 */
#include "clock/clock_text.h"

namespace game {

std::string twoDigits(std::int32_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace game
