/*
 * Copies the progress fields into a snapshot and compares a snapshot with the live fields; both
 * walk the same flag list, so flags are matched by position.
 */
#include "state/progress.h"

namespace game {

Progress progressOf(const GameFields& fields, const MyVar& vars) {
    Progress now;
#define SIXROOMS_NOTE_FLAG(name) now.flags.push_back(vars.name);
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_NOTE_FLAG)
#undef SIXROOMS_NOTE_FLAG
    now.stackCounts = {vars.IconCount, vars.IconCount1, vars.IconCount2};
    now.held = fields.array;
    now.room = vars.lastFrame;
    now.hintSteps = fields.hintSteps;
    return now;
}

bool holdsProgress(const Progress& progress, const GameFields& fields, const MyVar& vars) {
    if (progress.room != vars.lastFrame || progress.held != fields.array) return false;
    if (progress.hintSteps != fields.hintSteps) return false;
    // The order must be the one progressOf stores.
    if (progress.stackCounts != std::array<double, 3>{vars.IconCount, vars.IconCount1, vars.IconCount2}) return false;
    std::size_t k = 0;
    bool same = true;
// After the first mismatch `same` short-circuits the rest; the size test keeps k in bounds, as
// with a default Progress, whose flags are empty.
#define SIXROOMS_SAME_FLAG(name) same = same && k < progress.flags.size() && progress.flags[k++] == vars.name;
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_SAME_FLAG)
#undef SIXROOMS_SAME_FLAG
    return same && k == progress.flags.size();
}

}  // namespace game
