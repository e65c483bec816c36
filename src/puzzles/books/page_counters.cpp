// The four books of the shelf clue, d1..d4: each pages forward six times,
// then back six times, and so on. The first page turned marks the book seen.

#include <array>

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

constexpr int kBooks = 4;
constexpr int kPageTurns = 6;
constexpr Flag kBookSeen[kBooks] = {&MyVar::book_seen1, &MyVar::book_seen2, &MyVar::book_seen3, &MyVar::book_seen4};

class PageCounters final : public GameClip {
public:
    explicit PageCounters(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            stop();
            if (!flags().book_used) armBooks();
        });
    }

private:
    // Per book: pages turned forward and not yet back, and the direction.
    struct Paging {
        int count = 0;
        bool hits = false;  // paging backwards
    };

    void armBooks() {
        for (int k = 1; k <= kBooks; ++k) {
            rt::Clip* book = child("d", k);
            if (!book) continue;
            paging_[k - 1] = Paging{};
            book->arm(rt::PointerEvent::Click, "bookFun", [this, book, k](const rt::PointerInfo&) { turnPage(*book, k); });
        }
    }

    // Book k is the child dk.
    void turnPage(rt::Clip& book, int k) {
        Paging& paging = paging_[k - 1];
        if (paging.hits) {
            paging.count -= 1;
            if (paging.count <= 0) paging.hits = false;
            book.gotoAndStop(book.currentFrame() - 1);
            return;
        }
        paging.count += 1;
        flags().*kBookSeen[k - 1] = true;
        if (paging.count >= kPageTurns) paging.hits = true;
        book.gotoAndStop(book.currentFrame() + 1);
    }

    std::array<Paging, kBooks> paging_{};
};

}  // namespace

void registerPageCounters(rt::ClassRegistry& puzzles) { puzzles.bind<PageCounters>("Symbol102_874"); }

}  // namespace game
