// Inspection commands: expect, print, let, shot and clearing the logs.

#include <cctype>

#include "driver/commands.h"
#include "driver/query.h"
#include "driver/script_error.h"
#include "driver/value_compare.h"
#include "platform/sdl_media/shot.h"

namespace driver {

namespace {

// A comparison that does not hold is counted and printed, and the script goes on; only a line that
// cannot be understood throws.
void expect(ScriptContext& context, ScriptArgs& args) {
    const Query query = readQuery(args);
    const std::string opWord = args.word("a comparison (==, !=, <, <=, >, >=)");
    const auto op = compareOpFrom(opWord);
    if (!op) throw ScriptError("unknown comparison " + opWord + " (==, !=, <, <=, >, >=)");
    const Value expected = args.value("a value to compare with");
    args.finish();
    // Decided before the query is evaluated, so the line is refused whatever state the game is in.
    // Text may follow == or != but not <. Only the expected side is checked here; the actual value
    // is left to holds().
    if (isOrdering(*op) && !expected.is_number())
        throw ScriptError(opWord + " compares numbers only, found " + formatValue(expected));
    const Value actual = evaluate(context.game, query);
    if (holds(actual, *op, expected)) {
        ++context.tally.passed;
        return;
    }
    ++context.tally.failed;
    context.out << "FAIL " << context.line << ": " << query.text << " is " << formatValue(actual) << ", expected "
                << opWord << ' ' << formatValue(expected) << '\n';
}

void print(ScriptContext& context, ScriptArgs& args) {
    const Query query = readQuery(args);
    args.finish();
    const Value value = evaluate(context.game, query);
    context.out << query.text << " = " << formatValue(value) << '\n';
}

// Accepts `_a1` but not `1a`, `a-b` or an empty name. Characters go through unsigned char because
// the cctype functions are undefined for negative values.
bool isPlainName(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

void let(ScriptContext& context, ScriptArgs& args) {
    const std::string name = args.word("a name");
    if (!isPlainName(name)) throw ScriptError("bad name " + name + " (letters, digits and _)");
    const Query query = readQuery(args);
    args.finish();
    // Evaluated once, here: the variable keeps this value while the game moves on, until another
    // let of the same name replaces it.
    context.variables[name] = evaluate(context.game, query);
}

void shot(ScriptContext& context, ScriptArgs& args) {
    const std::string file = args.name("a file name");
    args.finish();
    std::string error;
    // On failure the call leaves its reason in `error`, which becomes the script error.
    if (!sdl::writeStagePng(context.game.stage(), file, error))
        throw ScriptError(error);  // it names the file
}

void clear(ScriptContext& context, ScriptArgs& args) {
    const std::string log = args.choice("a log", {"sounds", "urls", "ads"});
    args.finish();
    if (log == "sounds") context.game.sound().clear();
    if (log == "urls") context.game.browser().clear();
    // Without the fake client there is no advert log, so the line does nothing, where `ad` would
    // throw.
    if (log == "ads" && context.game.fakeAds()) context.game.fakeAds()->clear();
}

}  // namespace

void addInspectionCommands(CommandTable& table) {
    table["expect"] = expect;
    table["print"] = print;
    table["let"] = let;
    table["shot"] = shot;
    table["clear"] = clear;
}

}  // namespace driver
