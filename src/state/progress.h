#pragma once
// What the player has achieved so far, as the saved game should hold it: the
// progress flags, the stack counts, the held items and the room shown. Two
// snapshots differ exactly when progress was made between them (an item
// picked up or spent, a puzzle solved, a room entered, a hint card read a
// step further).

#include <array>
#include <vector>

#include "state/game_fields.h"
#include "state/my_var.h"

namespace game {

struct Progress {
    std::vector<bool> flags;
    std::array<double, 3> stackCounts{};
    IntList held;
    std::int32_t room = 0;
    IntList hintSteps;

    bool operator==(const Progress&) const = default;
};

Progress progressOf(const GameFields& fields, const MyVar& vars);

// Whether the game still holds exactly `progress`: progressOf(fields, vars)
// == progress, without making the copy (the game asks after every event).
bool holdsProgress(const Progress& progress, const GameFields& fields, const MyVar& vars);

}  // namespace game
