#pragma once
// The values of the script language: numbers, texts, true/false, null and
// lists, held as JSON values like the game's own fields and flags.

#include <string>

#include "platform/services.h"

namespace driver {

using Value = platform::Value;

// The shortest decimal that reads back as the same number: 28, 0.5, -3.25.
std::string decimalForm(const Value& number);

// As a script would write it: 28, 0.5, "text", true, null, [35, "a"].
std::string formatValue(const Value& value);

// A value the game keeps as a float, as the decimal it was written as
// (0.1f reads 0.1, not 0.100000001).
Value floatValue(float number);

}  // namespace driver
