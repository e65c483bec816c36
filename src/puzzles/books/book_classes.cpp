#include "puzzles/books/book_classes.h"

#include "puzzles/books/page_counters.h"
#include "puzzles/books/shelf_rows.h"

namespace game {

void registerBookClasses(rt::ClassRegistry& classes) {
    classes.bind<PageCounters>("Symbol102_874");
    for (const ShelfRowClass& row : kShelfRows) {
        Flag flag = row.row;
        classes.bind(row.linkage, [flag](const rt::ClipInit& init) { return std::make_shared<ShelfRow>(init, flag); });
    }
}

}  // namespace game
