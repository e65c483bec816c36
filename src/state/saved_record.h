#pragma once
// The saved game's record in the local store "tarnix": nearly all of the
// progress store and the game fields, each under its own name.
// Writing and reading only; when to save and what a resume does is the
// shell's (shell/save_game.h).

#include "platform/services.h"
#include "state/game_fields.h"
#include "state/my_var.h"

namespace game {

inline constexpr const char* kSavedGameStore = "tarnix";

// Copies every saved key into `record` (not yet flushed).
void writeSavedGame(platform::StoreRecord& record, const GameFields& fields, const MyVar& vars);

// Copies every key of `record` back into its field; bad values are skipped
// and leave their field as it was. Reading never sets `once`.
void readSavedGame(const platform::Value& record, GameFields& fields, MyVar& vars);

// A stored record naming a room frame (lastFrame 1 or more).
bool recordNamesAFrame(platform::StoreRecord& record);

}  // namespace game
