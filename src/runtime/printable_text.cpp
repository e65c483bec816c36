/*
 * Scans the text once from left to right, copying printable ASCII and whole UTF-8 sequences and
 * escaping other bytes. An escape consumes one byte only, so a broken sequence does not swallow
 * the readable text after it.
 */
#include "runtime/printable_text.h"

namespace rt {

namespace {

// The length of the well-formed UTF-8 sequence of two bytes or more that
// starts at `at`, or 0.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // Checked before the loop below, so a sequence cut off by the end of the text gives 0 without
    // reading past it.
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    const unsigned char second = byte(at + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;  // overlong forms, surrogates and code points past U+10FFFF
    return length;
}

void appendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    // High half first: 0x1B gives digits 1 and 11, written \x1b.
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

}  // namespace

std::string printableText(std::string_view text) {
    std::string out;
    // Only a starting size: each escaped byte grows to four characters.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[at++];
        } else if (const std::size_t length = byte >= 0x80 ? utf8SequenceAt(text, at) : 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            appendEscaped(out, byte);
            ++at;
        }
    }
    return out;
}

}  // namespace rt
