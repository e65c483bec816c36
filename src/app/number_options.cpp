/*
 * Builds validators for command-line numbers. Each one parses the whole text itself, compares the
 * number with its limits, and returns an empty string to accept or a message naming the range to
 * refuse. The text is not changed, and it is made printable before a message quotes it.
 */
#include "app/number_options.h"

#include <charconv>
#include <cmath>
#include <string>

#include "runtime/printable_text.h"

namespace app {

namespace {

std::string rangeText(const std::string& least, const std::string& most) { return "from " + least + " to " + most; }

// Gives the shortest text that reads back as the same number, so 0.5 shows as "0.5" without
// trailing zeros.
std::string decimal(double number) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, number);
    return error == std::errc() ? std::string(text, end) : std::to_string(number);
}

}  // namespace

CLI::Validator finiteNumberFrom(double least, double most) {
    const std::string range = rangeText(decimal(least), decimal(most));
    // The limits and the range text are captured by value, because the validator is used after
    // this function has returned.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double number = 0;
            const char* end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, number);
            // Parsing stops at the first foreign character: "12ms" gives 12 with stop at the m, so
            // stop must equal end. A nan is neither below least nor above most, so it needs the
            // finite test.
            if (text.empty() || error != std::errc() || stop != end || !std::isfinite(number) || number < least ||
                number > most)
                return "must be a number " + range + ", not \"" + rt::printableText(text) + "\"";
            return "";
        },
        "NUMBER " + range);
}

CLI::Validator wholeNumberFrom(std::uint64_t least, std::uint64_t most) {
    const std::string range = rangeText(std::to_string(least), std::to_string(most));
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            std::uint64_t number = 0;
            const char* end = text.data() + text.size();
            // Digits alone do not make a number fit: 18446744073709551616 passes this test, but
            // from_chars reports it as out of range for 64 bits.
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            auto [stop, error] = std::from_chars(text.data(), end, number);
            if (!digits || error != std::errc() || stop != end || number < least || number > most)
                return "must be a whole number " + range + ", not \"" + rt::printableText(text) + "\"";
            return "";
        },
        "WHOLE " + range);
}

}  // namespace app
