/*
 * Judges an address by its form alone: control characters, separator, scheme and a non-empty rest.
 */
#include "platform/common/address_check.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

// Taking bytes as unsigned keeps those from 0x80 up, as in UTF-8 text, from turning negative and
// passing as below 0x20.
bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// Given both ends, std::equal also compares lengths, so "http" does not match "https".
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

}  // namespace

bool isOpenableAddress(std::string_view address) {
    if (hasControlCharacter(address)) return false;
    const auto separator = address.find("://");
    if (separator == std::string_view::npos || separator + 3 == address.size()) return false;
    const std::string_view scheme = address.substr(0, separator);
    constexpr std::array<std::string_view, 3> allowed{"http", "https", "file"};
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](std::string_view name) { return equalsIgnoringCase(scheme, name); });
}

}  // namespace platform
