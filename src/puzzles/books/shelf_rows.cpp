/*
 * Ties nine row clips to their flags and lists the flags of the whole clue. A tap sends a row to
 * frame 2, and the row's own handler there sets its flag.
 */
#include "puzzles/books/shelf_rows.h"

namespace game {

using V = MyVar;

// The art's numbers do not follow the rows throughout: row8 has copy29 and row9 has copy28, so the
// pairs are written out.
const ShelfRowClass kShelfRows[9] = {
    {"Symbol84copy20_742", &V::row1}, {"Symbol84copy21_743", &V::row2}, {"Symbol84copy22_744", &V::row3},
    {"Symbol84copy23_745", &V::row4}, {"Symbol84copy24_746", &V::row5}, {"Symbol84copy25_747", &V::row6},
    {"Symbol84copy26_748", &V::row7}, {"Symbol84copy29_749", &V::row8}, {"Symbol84copy28_750", &V::row9},
};

const std::vector<Flag>& bookShelfClue() {
    // Built on the first call; later callers share the same list.
    static const std::vector<Flag> flags{&V::book_seen1, &V::book_seen2, &V::book_seen3, &V::book_seen4,
                                         &V::row1,       &V::row2,       &V::row3,       &V::row4,
                                         &V::row5,       &V::row6,       &V::row7,       &V::row8,
                                         &V::row9};
    return flags;
}

ShelfRow::ShelfRow(const rt::ClipInit& init, Flag row) : GameClip(init) {
    lockSpan({.stopAt = 1, .lockAt = 2, .unlockAt = 28, .endAt = 29});
    onFrame(2, [this, row] { flags().*row = true; });
}

// The lock's marker follows the row flags by itself.
void armShelfRows(rt::Clip& lock) {
    for (int k = 1; k <= 9; ++k) {
        rt::Clip* row = lock.child("c", k);
        if (!row) continue;
        row->arm(rt::PointerEvent::Click, "rowFun", [row](const rt::PointerInfo&) { row->gotoAndPlay(2); });
    }
}

}  // namespace game
