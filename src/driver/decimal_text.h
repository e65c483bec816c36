#pragma once
// Decimal numbers as text and back, the shortest form that reads back as the
// same number. Where the standard library lacks the floating-point
// std::to_chars/from_chars (the browser build's), printf and strtod stand in.

#include <optional>
#include <string>
#include <string_view>

namespace driver {

// 28, 0.5, -3.25, 1e+30.
std::optional<std::string> shortestDecimal(double number);
std::optional<std::string> shortestDecimal(float number);

// The whole of `text` as a decimal ("0.5", "-1e3"), or nothing.
std::optional<double> readDecimal(std::string_view text);

}  // namespace driver
