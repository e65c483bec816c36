#include "runtime/json_nesting.h"

namespace rt {

namespace {

// Index just past the string whose opening quote is at `at`.
std::size_t skipString(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\') ++at;
        else if (text[at] == '"') return at + 1;
    }
    return text.size();
}

// Index just past the comment starting at `at`, or `at` when none starts there.
std::size_t skipComment(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size() || text[at] != '/') return at;
    if (text[at + 1] == '/') {
        const std::size_t end = text.find('\n', at);
        return end == std::string_view::npos ? text.size() : end;
    }
    if (text[at + 1] == '*') {
        const std::size_t end = text.find("*/", at + 2);
        return end == std::string_view::npos ? text.size() : end + 2;
    }
    return at;
}

}  // namespace

bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            at = skipString(text, at);
        } else if (std::size_t past = skipComment(text, at); past != at) {
            at = past;
        } else {
            if (c == '[' || c == '{') {
                if (++depth > limit) return true;
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            }
            ++at;
        }
    }
    return false;
}

}  // namespace rt
