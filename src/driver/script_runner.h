#pragma once
// Runs a script line by line against the game: failed expects are reported
// and the script goes on; a script error stops it.

#include <istream>
#include <ostream>

#include "driver/headless_game.h"

namespace driver {

// Exit status: 0 when every expect held, 1 when one failed, 2 on a script
// error (reported as "ERROR LINE: reason").
int runScript(HeadlessGame& game, std::istream& script, std::ostream& out);

}  // namespace driver
