// Time and pointer commands. Once the program has ended itself they do
// nothing: there is no program left to move on or to touch.

#include <algorithm>

#include "driver/clip_path.h"
#include "driver/commands.h"
#include "driver/pointer_path.h"
#include "driver/script_error.h"
#include "driver/shown.h"
#include "driver/tap_point.h"

namespace driver {

namespace {

// Slice of virtual time after which the driver checks whether the program
// has ended itself, so nothing runs much past its end.
constexpr double kEndCheckMs = 1;

bool programGone(ScriptContext& context) { return context.game.device().ended(); }

rt::Point tapPointOf(ScriptContext& context, const std::string& path) {
    const rt::Clip& clip = requireClip(context.game.stage().root(), path);
    if (std::string why = whyNotShown(clip); !why.empty()) throw ScriptError("cannot reach " + path + ": " + why);
    auto point = tapPoint(clip);
    if (!point) throw ScriptError("cannot reach " + path + ": it draws nothing on the stage");
    return *point;
}

rt::Point readPoint(ScriptArgs& args) {
    const std::size_t from = args.position();
    const double x = args.number("X");
    const double y = args.number("Y");
    const rt::Point p{static_cast<float>(x), static_cast<float>(y)};
    if (!withinPointerReach(p)) throw ScriptError("point " + args.rawSince(from) + " is far outside the stage");
    return p;
}

// Reads a PATH (`byPath`) or X Y, then finds the stage point while the program runs.
std::optional<rt::Point> target(ScriptContext& context, ScriptArgs& args, bool byPath) {
    if (!byPath) {
        rt::Point p = readPoint(args);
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
        context.game.stage().pointerDown(p->x, p->y);
        context.game.stage().pointerUp(p->x, p->y);
    }
}

void press(ScriptContext& context, ScriptArgs& args, bool byPath) {
    if (auto p = target(context, args, byPath)) context.game.stage().pointerDown(p->x, p->y);
}

void move(ScriptContext& context, ScriptArgs& args, bool byPath) {
    if (auto p = target(context, args, byPath)) movePointer(context.game.stage(), *p);
}

// One move straight onto the point, as a mouse reports one: nothing on the way.
void moveAt(ScriptContext& context, ScriptArgs& args) {
    if (auto p = target(context, args, false)) context.game.stage().pointerMove(p->x, p->y);
}

void release(ScriptContext& context, ScriptArgs& args) {
    args.finish();
    if (programGone(context)) return;
    rt::Stage& stage = context.game.stage();
    stage.pointerUp(stage.pointer().x, stage.pointer().y);
}

void wait(ScriptContext& context, ScriptArgs& args) {
    const double ms = args.number("milliseconds");
    args.finish();
    if (ms < 0) throw ScriptError("cannot wait a negative time");
    if (ms > kMaxWaitMs) throw ScriptError("cannot wait more than an hour (3600000 ms) in one line");
    if (programGone(context)) return;
    rt::Stage& stage = context.game.stage();
    const double until = stage.now() + ms;
    do {
        stage.advanceTo(std::min(until, stage.now() + kEndCheckMs));
    } while (stage.now() < until && !programGone(context));
}

void ticks(ScriptContext& context, ScriptArgs& args) {
    const long long count = args.count("a number of ticks", kMaxTicks);
    args.finish();
    for (long long i = 0; i < count && !programGone(context); ++i) context.game.stage().runTicks(1);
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
