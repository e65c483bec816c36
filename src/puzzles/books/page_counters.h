#pragma once
// The four books of the shelf clue, d1..d4: each pages forward six times,
// then back six times, and so on. The first page turned marks the book seen.

#include <array>

#include "runtime/clip.h"

namespace game {

class PageCounters : public rt::Clip {
public:
    static constexpr int kBooks = 4;
    static constexpr int kPageTurns = 6;

    explicit PageCounters(const rt::ClipInit& init);

private:
    // Per book: pages turned forward and not yet back, and the direction.
    struct Paging {
        int count = 0;
        bool hits = false;  // paging backwards
    };

    void armBooks();
    void turnPage(rt::Clip& book, int k);  // book k = child dk

    std::array<Paging, kBooks> paging_{};
};

}  // namespace game
