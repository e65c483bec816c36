// Set-up commands for tests that start mid-game: they go through the running
// game root, so they need one.

#include <limits>

#include "driver/commands.h"
#include "driver/script_error.h"

namespace driver {

namespace {

// Turns the null of a missing game root into a ScriptError, so callers can use the reference
// without a check. Ask for it anew in each command, since a relaunch replaces the game.
game::Inspectable& runningGame(ScriptContext& context) {
    game::Inspectable* game = context.game.game();
    if (!game) throw ScriptError("no game running");
    return *game;
}

void set(ScriptContext& context, ScriptArgs& args) {
    const std::string what = args.choice("what to set", {"flag", "field"});
    const std::string name = args.name("a " + what + " name");
    const Value value = args.value("a value");
    args.finish();
    game::Inspectable& game = runningGame(context);
    // Stays false unless the callback reports success. It is read right after deliver(), so this
    // relies on the callback having run by then.
    bool done = false;
    context.game.stage().deliver(
        [&] { done = what == "flag" ? game.setFlag(name, value) : game.setField(name, value); });
    if (!done)
        throw ScriptError("cannot set " + what + " " + name + " to " + formatValue(value) +
                          " (unknown name or a value of the wrong kind)");
}

void give(ScriptContext& context, ScriptArgs& args) {
    const long long id = args.count("an item id");
    args.finish();
    game::Inspectable& game = runningGame(context);
    bool given = false;
    // An id too large for int is never handed over: 3000000000 leaves `given` false and ends in
    // the error below, where the cast alone would turn it into a different id.
    if (id <= std::numeric_limits<int>::max())
        context.game.stage().deliver([&] { given = game.give(static_cast<int>(id)); });
    if (!given) throw ScriptError("cannot give item " + std::to_string(id));
}

}  // namespace

void addSetUpCommands(CommandTable& table) {
    table["set"] = set;
    table["give"] = give;
}

}  // namespace driver
