/*
 * Hands out the tokens of one script line in order, checking that each is of the kind the caller
 * wants; the text passed as what names the expected thing in error messages. value() is the
 * centre: it reads texts, lists, variables and numbers, comes back to itself for list elements,
 * and number() and count() narrow its result. The readers share the position at_, so they have to
 * be called in the order of the line, with finish() last to refuse leftovers.
 */
#include "driver/script_args.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "driver/decimal_text.h"
#include "driver/script_error.h"
#include "runtime/json_nesting.h"

namespace driver {

namespace {

// A sign counts only with something after it, and then a digit, or a point with more behind it,
// must follow. -5 and .5 pass; a lone minus, a lone point, inf and +-5 do not.
bool looksNumeric(const std::string& word) {
    const std::size_t first = word.size() > 1 && (word[0] == '-' || word[0] == '+') ? 1 : 0;
    return first < word.size() && (std::isdigit(static_cast<unsigned char>(word[first])) ||
                                   (word[first] == '.' && first + 1 < word.size()));
}

std::optional<Value> numberFrom(const std::string& word) {
    if (!looksNumeric(word)) return std::nullopt;
    // from_chars takes a minus but no plus, so a leading plus is skipped here.
    const char* begin = word.data() + (word[0] == '+' ? 1 : 0);
    const char* end = word.data() + word.size();
    if (word.find_first_of(".eE") == std::string::npos) {
        long long whole = 0;
        auto [stop, error] = std::from_chars(begin, end, whole);
        // The whole word must be used up: 12ab stops at the a and is refused, as is a number too
        // large for long long.
        if (error == std::errc() && stop == end) return Value(whole);
        return std::nullopt;
    }
    const auto decimal = readDecimal(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    if (decimal && std::isfinite(*decimal)) return Value(*decimal);
    return std::nullopt;
}

}  // namespace

ScriptArgs::ScriptArgs(std::vector<Token> tokens, const Variables& variables)
    : tokens_(std::move(tokens)), variables_(variables) {}

std::string ScriptArgs::rawSince(std::size_t from) const {
    std::string out;
    // Spacing is rebuilt, not copied: a list written [1,2] comes back as [1, 2], with no space
    // after the opening bracket or before a comma or the closing one.
    for (std::size_t i = from; i < at_ && i < tokens_.size(); ++i) {
        const bool tight = tokens_[i].kind == TokenKind::Comma || tokens_[i].kind == TokenKind::Close ||
                           (i > from && tokens_[i - 1].kind == TokenKind::Open);
        if (i > from && !tight) out += ' ';
        out += tokens_[i].raw;
    }
    return out;
}

const Token& ScriptArgs::next(const std::string& what) {
    if (atEnd()) throw ScriptError("missing " + what);
    return tokens_[at_++];
}

std::string ScriptArgs::word(const std::string& what) {
    const Token& token = next(what);
    if (token.kind != TokenKind::Word) throw ScriptError("expected " + what + ", found " + token.raw);
    return token.text;
}

std::string ScriptArgs::name(const std::string& what) {
    const Token& token = next(what);
    if (token.kind != TokenKind::Word && token.kind != TokenKind::Text)
        throw ScriptError("expected " + what + ", found " + token.raw);
    return token.text;
}

std::string ScriptArgs::choice(const std::string& what, const std::vector<std::string>& choices) {
    std::string list;
    for (const auto& c : choices) list += (list.empty() ? "" : "|") + c;
    // The choices join the description, as in mode (on|off), so even a missing word is reported
    // with what could stand there.
    const Token& token = next(what + " (" + list + ")");
    for (const auto& c : choices)
        if (token.kind == TokenKind::Word && token.text == c) return c;
    throw ScriptError("expected " + what + " (" + list + "), found " + token.raw);
}

Value ScriptArgs::value(const std::string& what) {
    const Token& token = next(what);
    switch (token.kind) {
        // A quoted text does not go through scalar(), so a quoted 5 or true stays a text.
        case TokenKind::Text: return token.text;
        case TokenKind::Open: return nestedList();
        case TokenKind::Word: return scalar(token);
        default: throw ScriptError("expected " + what + ", found " + token.raw);
    }
}

// Lists nest no deeper than the saved game may, so any value a script gives
// the game can be saved and read back; the limit also bounds this recursion.
Value ScriptArgs::nestedList() {
    // listDepth_ counts the lists open at this moment, so siblings do not add up: [[1], [2]]
    // reaches a depth of 2.
    if (listDepth_ == rt::kMaxJsonNesting)
        throw ScriptError("lists nest deeper than " + std::to_string(rt::kMaxJsonNesting) + " levels");
    ++listDepth_;
    Value list = listAfterOpen();
    --listDepth_;
    return list;
}

Value ScriptArgs::listAfterOpen() {
    Value list = Value::array();
    // The empty list is handled apart, because the loop below expects an element first; that is
    // also why [1,] is refused.
    if (peek() && peek()->kind == TokenKind::Close) {
        ++at_;
        return list;
    }
    for (;;) {
        list.push_back(value("a list element"));
        const Token& mark = next("] to close the list");
        if (mark.kind == TokenKind::Close) return list;
        if (mark.kind != TokenKind::Comma) throw ScriptError("expected , or ] in a list, found " + mark.raw);
    }
}

Value ScriptArgs::scalar(const Token& token) {
    const std::string& word = token.text;
    if (word == "true") return true;
    if (word == "false") return false;
    if (word == "null") return nullptr;
    // A lone $ has no name after it and falls through to the bad value error.
    if (word.size() > 1 && word[0] == '$') {
        auto found = variables_.find(word.substr(1));
        if (found == variables_.end()) throw ScriptError("unknown name " + word + " (set it with let first)");
        return found->second;
    }
    if (auto number = numberFrom(word)) return *number;
    throw ScriptError("bad value " + word + " (texts go in double quotes)");
}

double ScriptArgs::number(const std::string& what) {
    const Value v = value(what);
    if (!v.is_number()) throw ScriptError("expected a number for " + what + ", found " + formatValue(v));
    return v.get<double>();
}

long long ScriptArgs::count(const std::string& what, long long most) {
    const Value v = value(what);
    // Goes by type, not by amount: 3.0 is read as a decimal and refused although it is whole.
    if (!v.is_number_integer() || v.get<long long>() < 0)
        throw ScriptError("expected a whole number of at least 0 for " + what + ", found " + formatValue(v));
    if (v.get<long long>() > most)
        throw ScriptError("expected a whole number from 0 to " + std::to_string(most) + " for " + what + ", found " +
                          formatValue(v));
    return v.get<long long>();
}

void ScriptArgs::finish() const {
    if (!atEnd()) throw ScriptError("unexpected " + tokens_[at_].raw + " at the end of the line");
}

std::vector<Token> ScriptArgs::rest() {
    std::vector<Token> left(tokens_.begin() + static_cast<std::ptrdiff_t>(std::min(at_, tokens_.size())), tokens_.end());
    // Marks the remaining tokens as consumed, so a later finish() finds nothing left over.
    at_ = tokens_.size();
    return left;
}

}  // namespace driver
