/*
 * Takes the snapshot of progress that tells whether a save is due.
 */
#include "state/progress.h"

namespace game {

Progress progressOf(const GameFields& fields, const MyVar& vars) {
    Progress now;
// Pushed in list order, so equal positions in two snapshots mean the same flag.
#define SIXROOMS_NOTE_FLAG(name) now.flags.push_back(vars.name);
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_NOTE_FLAG)
#undef SIXROOMS_NOTE_FLAG
    now.stackCounts = {vars.IconCount, vars.IconCount1, vars.IconCount2};
    now.held = fields.array;
    now.room = vars.lastFrame;
    return now;
}

}  // namespace game
