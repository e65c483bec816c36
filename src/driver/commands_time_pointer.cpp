// Time and pointer commands. Once the program has ended itself they do
// nothing: there is no program left to move on or to touch.

#include <optional>

#include "driver/clip_path.h"
#include "driver/command_args.h"
#include "driver/commands.h"
#include "driver/pointer_path.h"
#include "driver/script_error.h"
#include "driver/shown.h"
#include "driver/tap_point.h"
#include "driver/termination.h"

namespace driver {

namespace {

bool programGone(ScriptContext& context) { return context.game.device().ended(); }

rt::Point tapPointOf(ScriptContext& context, const std::string& path) {
    const rt::Clip& clip = requireClip(context.game.stage().root(), path);
    if (std::string why = whyNotShown(clip); !why.empty()) throw ScriptError("cannot reach " + path + ": " + why);
    auto point = tapPoint(clip);
    if (!point) throw ScriptError("cannot reach " + path + ": it draws nothing on the stage");
    return *point;
}

// Reads a PATH (`byPath`) or X Y, then finds the stage point while the program runs.
std::optional<rt::Point> target(ScriptContext& context, ScriptArgs& args, bool byPath) {
    if (!byPath) {
        rt::Point p = readStagePoint(args);
        args.finish();
        if (programGone(context)) return std::nullopt;
        return p;
    }
    const std::string path = args.name("a path");
    args.finish();
    if (programGone(context)) return std::nullopt;
    return tapPointOf(context, path);
}

void tap(ScriptContext& context, ScriptArgs& args, bool byPath) {
    if (auto p = target(context, args, byPath)) {
        context.game.session().pointerDown(*p);
        context.game.session().pointerUp(*p);
    }
}

void press(ScriptContext& context, ScriptArgs& args, bool byPath) {
    if (auto p = target(context, args, byPath)) context.game.session().pointerDown(*p);
}

void move(ScriptContext& context, ScriptArgs& args, bool byPath) {
    if (auto p = target(context, args, byPath)) movePointer(context.game.session(), *p);
}

// One move straight onto the point, as a mouse reports one: nothing on the way.
void moveAt(ScriptContext& context, ScriptArgs& args) {
    if (auto p = target(context, args, false)) context.game.session().pointerMove(*p);
}

void release(ScriptContext& context, ScriptArgs& args) {
    args.finish();
    if (programGone(context)) return;
    game::Session& session = context.game.session();
    session.pointerUp(session.stage().pointer());
}

void wait(ScriptContext& context, ScriptArgs& args) {
    const double ms = readWaitMs(args);
    args.finish();
    if (programGone(context)) return;
    // Event by event, so that a request to stop is heard between any two.
    game::Session& session = context.game.session();
    const double until = session.stage().now() + ms;
    auto goOn = [&] { return !programGone(context) && !terminationAsked(); };
    for (std::optional<double> due = session.stage().nextTimerDue(); due && *due < until && goOn();
         due = session.stage().nextTimerDue())
        session.step(*due);
    if (goOn()) session.step(until);
}

void ticks(ScriptContext& context, ScriptArgs& args) {
    const long long count = args.count("a number of ticks", kMaxTicks);
    args.finish();
    // Whole ticks: one in which the program ends is run to its end.
    for (long long i = 0; i < count && !programGone(context) && !terminationAsked(); ++i)
        context.game.stage().runTicks(1);
}

}  // namespace

void addTimeAndPointerCommands(CommandTable& table) {
    table["wait"] = wait;
    table["ticks"] = ticks;
    table["tap"] = [](ScriptContext& c, ScriptArgs& a) { tap(c, a, true); };
    table["tap-at"] = [](ScriptContext& c, ScriptArgs& a) { tap(c, a, false); };
    table["press"] = [](ScriptContext& c, ScriptArgs& a) { press(c, a, true); };
    table["press-at"] = [](ScriptContext& c, ScriptArgs& a) { press(c, a, false); };
    table["move"] = [](ScriptContext& c, ScriptArgs& a) { move(c, a, true); };
    table["move-to"] = [](ScriptContext& c, ScriptArgs& a) { move(c, a, false); };
    table["move-at"] = moveAt;
    table["release"] = release;
}

}  // namespace driver
