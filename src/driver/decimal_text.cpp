/*
 * Converts numbers to text and back, with the standard charconv functions where the library has
 * them for floating point and with printf and strtod otherwise; the choice is made at compile
 * time.
 */
#include "driver/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace driver {

namespace {

#if defined(__cpp_lib_to_chars)

template <typename Number>
std::optional<std::string> shortest(Number number) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    if (error != std::errc()) return std::nullopt;
    return std::string(buffer, end);
}

#else

template <typename Number>
std::optional<std::string> shortest(Number number) {
    char buffer[64];
    // Adds digits until the text reads back as the same number; 17 are enough for any finite
    // double. The comparison is made in Number's own type, so 0.1f stops at one digit with "0.1",
    // although 0.1 as a double differs from it.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(number));
        if (static_cast<Number>(std::strtod(buffer, nullptr)) == number) break;
    }
    return std::string(buffer);
}

#endif

}  // namespace

std::optional<std::string> shortestDecimal(double number) { return shortest(number); }
std::optional<std::string> shortestDecimal(float number) { return shortest(number); }

std::optional<double> readDecimal(std::string_view text) {
    double number = 0;
#if defined(__cpp_lib_to_chars)
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early means something follows the number: "0.5x" stops at the x and is refused.
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
#else
    // strtod also reads hexadecimal, infinities and leading spaces, which
    // a decimal never holds.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    char* stop = nullptr;
    number = std::strtod(copy.c_str(), &stop);
    // The character check above lets "1-2" through; strtod stops at the minus, so it is refused
    // here.
    if (stop != copy.c_str() + copy.size()) return std::nullopt;
#endif
    return number;
}

}  // namespace driver
