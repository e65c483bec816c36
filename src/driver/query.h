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

}  // namespace driver
