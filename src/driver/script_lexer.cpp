/*
 * Scans a line once from left to right: tokenize looks at the first character of each piece and
 * hands over to the reader for that kind, which moves the shared index past what it took. Each
 * reader takes at least one character, so the scan ends. A token keeps both its meaning and its
 * spelling, and a faulty text leaves by ScriptError.
 */
#include "driver/script_lexer.h"

#include "driver/script_error.h"

namespace driver {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isMark(char c) { return c == '[' || c == ']' || c == ','; }

TokenKind markKind(char c) { return c == '[' ? TokenKind::Open : c == ']' ? TokenKind::Close : TokenKind::Comma; }

char escaped(char c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case 'n': return '\n';
        case 't': return '\t';
        default: throw ScriptError(std::string("unknown escape \\") + c + " in a text");
    }
}

// Reads the text starting at the opening quote `line[at]`; moves `at` past the closing one.
Token readText(std::string_view line, std::size_t& at) {
    const std::size_t start = at++;
    Token token{TokenKind::Text, "", ""};
    while (at < line.size() && line[at] != '"') {
        if (line[at] == '\\') {
            // A backslash as the last character ends the loop with the index at the end of the
            // line, so it is reported as a missing closing quote.
            if (++at == line.size()) break;
            token.text += escaped(line[at++]);
        } else {
            token.text += line[at++];
        }
    }
    if (at == line.size()) throw ScriptError("text without its closing quote");
    ++at;
    token.raw = std::string(line.substr(start, at - start));
    return token;
}

// Stops at a mark or a quote as well as at a space, so `a[1,b]` gives the six tokens a, [, 1, the
// comma, b and ]. A backslash is an ordinary character here.
Token readWord(std::string_view line, std::size_t& at) {
    const std::size_t start = at;
    while (at < line.size() && !isSpace(line[at]) && !isMark(line[at]) && line[at] != '"') ++at;
    std::string word(line.substr(start, at - start));
    return {TokenKind::Word, word, word};
}

}  // namespace

bool isIgnoredLine(std::string_view line) {
    std::size_t first = 0;
    while (first < line.size() && isSpace(line[first])) ++first;
    return first == line.size() || line[first] == '#';
}

std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (isSpace(c)) {
            ++at;
        } else if (isMark(c)) {
            tokens.push_back({markKind(c), std::string(1, c), std::string(1, c)});
            ++at;
        } else if (c == '"') {
            tokens.push_back(readText(line, at));
        } else {
            tokens.push_back(readWord(line, at));
        }
    }
    return tokens;
}

}  // namespace driver
