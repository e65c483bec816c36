/*
 * Builds the address from the absolute, normalised path, percent-encoding it byte by byte.
 */
#include "platform/common/file_address.h"

#include <cctype>

namespace platform {

namespace {

bool keptAsIs(unsigned char c) { return std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~'; }

}  // namespace

std::string fileAddress(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    std::string address = "file://";
    // Falls back to the path as given when it cannot be made absolute. Unsigned bytes keep both
    // kHex indexes within 0 to 15.
    for (unsigned char c : (error ? file : absolute).lexically_normal().generic_string()) {
        if (keptAsIs(c)) {
            address += static_cast<char>(c);
        } else {
            // A space, 0x20, splits into 2 and 0 and becomes %20.
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 15];
        }
    }
    return address;
}

}  // namespace platform
