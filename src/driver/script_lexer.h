#pragma once
// Splits one script line into tokens: bare words, quoted texts and the list
// marks `[`, `,` and `]`.

#include <string>
#include <string_view>
#include <vector>

namespace driver {

enum class TokenKind { Word, Text, Open, Comma, Close };

struct Token {
    TokenKind kind = TokenKind::Word;
    std::string text;  // a word as written, a text with its escapes resolved
    std::string raw;   // as written in the line, quotes included
};

// True for blank lines and lines whose first visible character is `#`.
bool isIgnoredLine(std::string_view line);

// Throws ScriptError for an unterminated text or an unknown escape.
std::vector<Token> tokenize(std::string_view line);

}  // namespace driver
