#pragma once
// Reads the words of one command in order, with a clear message for what is
// missing, unexpected or of the wrong kind.

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "driver/script_lexer.h"
#include "driver/value.h"

namespace driver {

// Values remembered by `let`, read back as `$NAME`.
using Variables = std::map<std::string, Value>;

class ScriptArgs {
public:
    ScriptArgs(std::vector<Token> tokens, const Variables& variables);

    bool atEnd() const { return at_ >= tokens_.size(); }
    std::size_t position() const { return at_; }
    // The tokens from `from` up to here, as written, separated by spaces.
    std::string rawSince(std::size_t from) const;

    // A bare word.
    std::string word(const std::string& what);
    // A bare word or a quoted text (paths, names, file names).
    std::string name(const std::string& what);
    // One of `choices`; the message lists them.
    std::string choice(const std::string& what, const std::vector<std::string>& choices);
    Value value(const std::string& what);
    double number(const std::string& what);
    // A whole number, at least 0 and at most `most`.
    long long count(const std::string& what, long long most = std::numeric_limits<long long>::max());
    // Throws when words are left over.
    void finish() const;
    // Every token left, as a line of its own (a command inside a command).
    std::vector<Token> rest();

private:
    const Token& next(const std::string& what);
    const Token* peek() const { return atEnd() ? nullptr : &tokens_[at_]; }
    Value nestedList();
    Value listAfterOpen();
    Value scalar(const Token& token);

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int listDepth_ = 0;  // lists open around the value being read
    const Variables& variables_;
};

}  // namespace driver
