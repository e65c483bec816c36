// The word lock's clues beyond the slots: the book's page, tapped open in
// the examine panel, and the small chest of "f1" (m7) that holds the lock
// and shows it open in the room.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kPageOpen = 2;
constexpr int kChestOpen = 3;

class BookPage final : public GameClip {
public:
    explicit BookPage(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            stop();
            clickOnce("w1", [this] { gotoAndStop(kPageOpen); });
        });
        clueFrame(kPageOpen, &V::col_seen);
    }
};

class WordChest final : public GameClip {
public:
    explicit WordChest(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { restore({{&V::word_used, kChestOpen}}); });
        onFrame(2, [this] { stop(); });
        onFrame(kChestOpen, [this] {
            stop();
            hideOnceTaken("sk", &V::key_taken2);
        });
    }
};

}  // namespace

void registerWordClue(rt::ClassRegistry& puzzles) {
    puzzles.bind<BookPage>("Symbol206_256");
    puzzles.bind<WordChest>("Symbol23_660");
}

}  // namespace game
