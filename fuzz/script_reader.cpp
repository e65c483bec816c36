// The driver's script reader on any text: lines, words, texts, values and
// queries are read or refused with a script error, never a crash.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "driver/query.h"
#include "driver/script_args.h"
#include "driver/script_error.h"
#include "driver/script_lexer.h"
#include "driver/script_lines.h"

namespace {

// Reads every word of the line as a value, stepping past refused ones.
void readValues(const std::vector<driver::Token>& tokens, const driver::Variables& variables) {
    driver::ScriptArgs args(tokens, variables);
    while (!args.atEnd()) {
        try {
            (void)driver::formatValue(args.value("a value"));
        } catch (const driver::ScriptError&) {
        }
    }
}

// Reads the line as a command word and a query, as expect and print do.
void readQueryLine(const std::vector<driver::Token>& tokens, const driver::Variables& variables) {
    driver::ScriptArgs args(tokens, variables);
    try {
        args.word("a command");
        (void)driver::readQuery(args);
        (void)args.choice("a comparison", {"==", "!=", "<", "<=", ">", ">="});
        (void)args.value("a value");
        args.finish();
    } catch (const driver::ScriptError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const driver::Variables variables{{"n", 3}, {"held", driver::Value::array({35, 12})}, {"t", "x"}};
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    driver::ScriptLines lines(script);
    std::string line;
    try {
        while (lines.next(line)) {
            if (driver::isIgnoredLine(line)) continue;
            try {
                const std::vector<driver::Token> tokens = driver::tokenize(line);
                readValues(tokens, variables);
                readQueryLine(tokens, variables);
            } catch (const driver::ScriptError&) {
            }
        }
    } catch (const driver::ScriptError&) {  // a line or the script past its limit
    }
    return 0;
}
