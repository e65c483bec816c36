/*
 * Gathers the five command groups into one table and dispatches a tokenized line through it. The
 * first word picks the entry, which then reads the remaining arguments from the same ScriptArgs.
 */
#include "driver/commands.h"

#include "driver/script_error.h"

namespace driver {

namespace {

CommandTable allCommands() {
    CommandTable table;
    addTimeAndPointerCommands(table);
    addDeviceCommands(table);
    addSetUpCommands(table);
    addInspectionCommands(table);
    addScriptCommands(table);
    return table;
}

}  // namespace

const Command* findCommand(const std::string& word) {
    // Built on the first lookup and kept until exit, so the pointers handed out below stay valid.
    static const CommandTable table = allCommands();
    auto found = table.find(word);
    return found == table.end() ? nullptr : &found->second;
}

void runCommand(ScriptContext& context, std::vector<Token> tokens) {
    ScriptArgs args(std::move(tokens), context.variables);
    const std::string word = args.word("a command");
    const Command* command = findCommand(word);
    if (!command) throw ScriptError("unknown command " + word);
    (*command)(context, args);
}

}  // namespace driver
