#pragma once
// The commands of a script line, by their first word.

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "driver/headless_game.h"
#include "driver/script_args.h"

namespace driver {

// The most one line may move virtual time on: an hour, in milliseconds or
// in display ticks. A longer stretch is written as several lines.
inline constexpr double kMaxWaitMs = 3'600'000;
inline constexpr long long kMaxTicks = 108'000;

struct Tally {
    int passed = 0;
    int failed = 0;
};

// What a command works on.
struct ScriptContext {
    HeadlessGame& game;
    Variables& variables;
    Tally& tally;
    std::ostream& out;
    int line = 0;
};

// Reads its own arguments (ending with args.finish()) and acts; throws
// ScriptError for a bad line.
using Command = std::function<void(ScriptContext&, ScriptArgs&)>;
using CommandTable = std::map<std::string, Command>;

void addTimeAndPointerCommands(CommandTable& table);
void addDeviceCommands(CommandTable& table);
void addSetUpCommands(CommandTable& table);
void addInspectionCommands(CommandTable& table);
void addScriptCommands(CommandTable& table);

// Every command; null for an unknown word.
const Command* findCommand(const std::string& word);

// Runs one command line, given as its tokens.
void runCommand(ScriptContext& context, std::vector<Token> tokens);

}  // namespace driver
