#include "puzzles/books/page_counters.h"

#include "shell/game_root.h"
#include "shell/patterns.h"

namespace game {
namespace {

using V = MyVar;
constexpr Flag kBookSeen[PageCounters::kBooks] = {&V::book_seen1, &V::book_seen2, &V::book_seen3, &V::book_seen4};

}  // namespace

PageCounters::PageCounters(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        stop();
        if (!vars(*this).book_used) armBooks();
    });
}

void PageCounters::armBooks() {
    for (int k = 1; k <= kBooks; ++k) {
        rt::Clip* book = child("d", k);
        if (!book) continue;
        paging_[k - 1] = Paging{};
        book->arm(rt::PointerEvent::Click, "bookFun", [this, book, k](const rt::PointerInfo&) { turnPage(*book, k); });
    }
}

void PageCounters::turnPage(rt::Clip& book, int k) {
    Paging& paging = paging_[k - 1];
    if (paging.hits) {
        paging.count -= 1;
        if (paging.count <= 0) paging.hits = false;
        book.gotoAndStop(book.currentFrame() - 1);
        return;
    }
    paging.count += 1;
    vars(*this).*kBookSeen[k - 1] = true;
    if (paging.count >= kPageTurns) paging.hits = true;
    book.gotoAndStop(book.currentFrame() + 1);
}

}  // namespace game
