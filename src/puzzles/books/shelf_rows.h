#pragma once
// The nine shelf rows of the book-shelf lock, and the thirteen flags (four
// books, nine rows) that are that lock's clue.

#include <vector>

#include "kit/game_clip.h"

namespace game {

// A shelf row: tapped, it plays a short animation that sets its flag.
class ShelfRow final : public GameClip {
public:
    ShelfRow(const rt::ClipInit& init, Flag row);
};

struct ShelfRowClass {
    const char* linkage;
    Flag row;
};

extern const ShelfRowClass kShelfRows[9];

// book_seen1..4 and row1..9.
const std::vector<Flag>& bookShelfClue();

// Arms the rows c1..c9 of the book-shelf lock's dial frame.
void armShelfRows(rt::Clip& lock);

}  // namespace game
