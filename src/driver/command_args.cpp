/*
 * Turns the words of a script line into checked values; finish() is left to the calling command,
 * which may have more to read.
 */
#include "driver/command_args.h"

#include "driver/commands.h"
#include "driver/pointer_path.h"
#include "driver/script_error.h"

namespace driver {

double readWaitMs(ScriptArgs& args) {
    const double ms = args.number("milliseconds");
    if (ms < 0) throw ScriptError("cannot wait a negative time");
    if (ms > kMaxWaitMs) throw ScriptError("cannot wait more than an hour (3600000 ms) in one line");
    return ms;
}

rt::Point readStagePoint(ScriptArgs& args) {
    // Taken before X is read, so that the error below can quote both coordinates.
    const std::size_t from = args.position();
    const double x = args.number("X");
    const double y = args.number("Y");
    const rt::Point p{static_cast<float>(x), static_cast<float>(y)};
    // The check is made on the point after narrowing to float, the same value that is returned.
    if (!withinPointerReach(p)) throw ScriptError("point " + args.rawSince(from) + " is far outside the stage");
    return p;
}

platform::Key readKey(ScriptArgs& args) {
    const std::string word = args.choice("a key", {"back", "menu", "search", "other"});
    if (word == "back") return platform::Key::Back;
    if (word == "menu") return platform::Key::Menu;
    if (word == "search") return platform::Key::Search;
    // Of the four words offered to choice, only `other` is left here.
    return platform::Key::Other;
}

std::uint64_t readSeed(ScriptArgs& args) { return static_cast<std::uint64_t>(args.count("a seed")); }

}  // namespace driver
