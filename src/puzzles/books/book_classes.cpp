// The book-shelf clues: the page counters and the shelf rows.

#include "puzzles/books/page_counters.h"
#include "puzzles/books/shelf_rows.h"
#include "puzzles/registry.h"

namespace game {

void registerBookClues(PuzzleRegistry& puzzles) {
    puzzles.bind<PageCounters>("Symbol102_874");
    for (const ShelfRowClass& row : kShelfRows) puzzles.bind<ShelfRow>(row.linkage, row.row);
}

}  // namespace game
