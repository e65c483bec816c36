// Commands that stand for other lines: a command said N times, and the
// usual opening of a scenario.

#include <array>

#include "driver/commands.h"
#include "driver/script_error.h"
#include "driver/script_lexer.h"
#include "driver/termination.h"

namespace driver {

namespace {

// The lines that start a new game from a fresh launch: the loader runs out
// onto the menu, play leads to the instructions, next to the first room.
constexpr std::array kNewGameLines = {"wait 8000", "tap play_btn", "wait 900", "tap next_btn"};

// The most times one line may repeat a command.
constexpr long long kMaxRepeats = 100'000;

void repeat(ScriptContext& context, ScriptArgs& args) {
    const long long times = args.count("a repeat count", kMaxRepeats);
    std::vector<Token> line = args.rest();
    if (line.empty()) throw ScriptError("missing a command to repeat");
    if (line.front().kind != TokenKind::Word || !findCommand(line.front().text))
        throw ScriptError("unknown command " + line.front().raw);
    for (long long k = 0; k < times && !terminationAsked(); ++k) runCommand(context, line);
}

void newGame(ScriptContext& context, ScriptArgs& args) {
    args.finish();
    if (context.game.stage().now() != 0 || context.game.device().ended())
        throw ScriptError("new-game starts from a fresh launch (virtual time 0); use relaunch first");
    for (const char* line : kNewGameLines) runCommand(context, tokenize(line));
}

}  // namespace

void addScriptCommands(CommandTable& table) {
    table["repeat"] = repeat;
    table["new-game"] = newGame;
}

}  // namespace driver
