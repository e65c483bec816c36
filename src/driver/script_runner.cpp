#include "driver/script_runner.h"

#include <string>

#include "driver/commands.h"
#include "driver/script_error.h"
#include "driver/script_lexer.h"

namespace driver {

int runScript(HeadlessGame& game, std::istream& script, std::ostream& out) {
    Variables variables;
    Tally tally;
    ScriptContext context{game, variables, tally, out, 0};
    std::string line;
    while (std::getline(script, line)) {
        ++context.line;
        if (isIgnoredLine(line)) continue;
        try {
            runCommand(context, tokenize(line));
        } catch (const ScriptError& e) {
            out << "ERROR " << context.line << ": " << e.what() << '\n';
            return 2;
        } catch (const std::exception& e) {
            out << "ERROR " << context.line << ": the game failed: " << e.what() << '\n';
            return 2;
        }
    }
    out << tally.passed << " passed, " << tally.failed << " failed\n";
    return tally.failed == 0 ? 0 : 1;
}

}  // namespace driver
