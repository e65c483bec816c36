/*
 * Takes bytes one at a time from the stream's buffer and checks both limits before storing each,
 * so memory stays bounded even when no newline ever comes.
 */
#include "driver/script_lines.h"

#include <streambuf>

#include "driver/script_error.h"

namespace driver {

namespace {

std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = 1024 * 1024;
    // 67108864 bytes read as "64 MiB", 65536 as "64 KiB".
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes / 1024) + " KiB";
}

}  // namespace

bool ScriptLines::next(std::string& line) {
    line.clear();
    std::streambuf* source = in_.rdbuf();
    if (!in_.good() || !source) return false;
    int c = source->sbumpc();
    if (c == std::char_traits<char>::eof()) {
        // Reading through the buffer leaves the stream's flags alone, so the end is recorded here
        // for the good() test of the next call.
        in_.setstate(std::ios::eofbit);
        return false;
    }
    ++number_;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = source->sbumpc()) {
        if (line.size() == kMaxScriptLineBytes)
            throw ScriptError("the line is longer than the limit of " + sizeText(kMaxScriptLineBytes));
        if (++total_ > kMaxScriptBytes)
            throw ScriptError("the script is longer than the limit of " + sizeText(kMaxScriptBytes));
        line += static_cast<char>(c);
    }
    // A last line without a newline is still returned; the call after it gives false.
    if (c == std::char_traits<char>::eof()) in_.setstate(std::ios::eofbit);
    else ++total_;
    return true;
}

}  // namespace driver
