#pragma once
// The queries of `expect`, `print` and `let`: what a script can read of the
// running program.

#include <string>

#include "driver/headless_game.h"
#include "driver/script_args.h"
#include "driver/value.h"

namespace driver {

struct Query {
    std::string name;  // "frame", "store-size", ...
    std::string arg;   // the path, flag, field or key; empty for queries without one
    std::string text;  // as written, for messages
};

// Throws ScriptError for an unknown query or a missing argument.
Query readQuery(ScriptArgs& args);

// The input lock is on: the root takes no pointer input, neither itself nor
// for its children.
bool inputLocked(const rt::Clip& root);

// Throws ScriptError where the query cannot be answered (a path naming
// nothing, a text query on a clip that is no text field).
Value evaluate(HeadlessGame& game, const Query& query);

// What plays, wherever it is hosted (the driver, a browser page under test).
struct PlayView {
    rt::Stage& stage;
    game::Inspectable* game;  // null while no game root runs
};
// The queries of what plays only: one of the stand-ins' logs (sounds, urls,
// ads, the store, ended) is a ScriptError here.
Value evaluate(const PlayView& play, const Query& query);

}  // namespace driver
