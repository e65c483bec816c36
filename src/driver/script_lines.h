#pragma once
// Reads a script (or a recording) line by line with a bound on the size of a
// line and of the whole, so that a file or a device that never ends stops
// with a script error instead of taking memory without end.

#include <cstddef>
#include <istream>
#include <string>

namespace driver {

inline constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;
inline constexpr std::size_t kMaxScriptBytes = 64 * 1024 * 1024;

class ScriptLines {
public:
    explicit ScriptLines(std::istream& in) : in_(in) {}

    // The next line, without its end, into `line`; false after the last one.
    // Throws ScriptError when the line or the script grows past its limit;
    // number() is then the line that did.
    bool next(std::string& line);
    // The number of the line read last, from 1.
    int number() const { return number_; }

private:
    std::istream& in_;
    std::size_t total_ = 0;
    int number_ = 0;
};

}  // namespace driver
