#include "driver/commands.h"

namespace driver {

namespace {

CommandTable allCommands() {
    CommandTable table;
    addTimeAndPointerCommands(table);
    addDeviceCommands(table);
    addSetUpCommands(table);
    addInspectionCommands(table);
    return table;
}

}  // namespace

const Command* findCommand(const std::string& word) {
    static const CommandTable table = allCommands();
    auto found = table.find(word);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace driver
