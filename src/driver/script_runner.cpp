/*
 * Drives a whole script: each line is read, skipped if blank or a remark, otherwise split and run
 * in one context that carries the variables and the tally from line to line. A request to stop is
 * tested before each read, so one that arrives during a command takes effect after that command
 * returns. An exception ends the run before the summary is written.
 */
#include "driver/script_runner.h"

#include <string>

#include "driver/commands.h"
#include "driver/script_error.h"
#include "driver/script_lexer.h"
#include "driver/script_lines.h"
#include "driver/termination.h"
#include "runtime/printable_text.h"

namespace driver {

namespace {

bool nextLine(ScriptLines& lines, std::string& line) {
    // Ends with this function, so a signal that comes while a command runs is only noted.
    ReadingInput reading;
    return lines.next(line);
}

// The game is left as a player leaves it, so it saves.
int leaveOnTermination(ScriptContext& context, int line) {
    if (!context.game.device().ended()) runCommand(context, tokenize("deactivate"));
    context.out << "ERROR " << line << ": stopped by SIGTERM; the game was left (and saved) as it stood\n";
    return kTerminatedStatus;
}

}  // namespace

int runScript(HeadlessGame& game, std::istream& script, std::ostream& out) {
    Variables variables;
    Tally tally;
    ScriptContext context{game, variables, tally, out, 0};
    ScriptLines lines(script);
    std::string line;
    try {
        while (!terminationAsked() && nextLine(lines, line)) {
            context.line = lines.number();
            if (isIgnoredLine(line)) continue;
            runCommand(context, tokenize(line));
            out.flush();  // a script fed while it runs sees each answer at once
        }
        // The loop also ends when the script does, so the request is tested again to tell the two
        // cases apart. It stays inside the try because leaving the game runs a command, which may
        // throw.
        if (terminationAsked()) return leaveOnTermination(context, lines.number());
    } catch (const ScriptError& e) {
        out << "ERROR " << lines.number() << ": " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        out << "ERROR " << lines.number() << ": the game failed: " << rt::printableText(e.what()) << '\n';
        return 2;
    }
    out << tally.passed << " passed, " << tally.failed << " failed\n";
    return tally.failed == 0 ? 0 : 1;
}

}  // namespace driver
