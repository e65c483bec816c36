// The nine shelf rows of the book-shelf lock, each bound to its art.

#include "puzzles/books/shelf_rows.h"
#include "puzzles/registry.h"

namespace game {

void registerShelfRows(rt::ClassRegistry& puzzles) {
    for (const ShelfRowClass& row : kShelfRows) puzzles.bind<ShelfRow>(row.linkage, row.row);
}

}  // namespace game
