// The horse tiles of the library cabinet ("f2" m3, nested m4): four tiles of
// a picture, out of order; swapping neighbours puts the horse together. It
// counts once the three horse pictures of the living room were looked at;
// then the close-up closes itself and leaves the stone beside the picture.

#include <array>

#include "kit/game_clip.h"
#include "kit/refusal.h"
#include "puzzles/common/clue_marker.h"
#include "puzzles/registry.h"
#include "world/room_view.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kTiles = 4;
constexpr double kSwapSeconds = 0.4;

struct TileRule {
    int start;         // the frame the tile shows when the puzzle opens
    int solution;      // the frame that makes the picture whole
    int neighbours[2];
};
// The tiles lie in a ring m1-m2-m3-m4-m1: m1 and m3 are no neighbours, nor m2 and m4.
constexpr std::array<TileRule, kTiles> kTileRules = {{{3, 4, {2, 4}}, {2, 1, {1, 3}}, {4, 2, {2, 4}}, {1, 3, {1, 3}}}};

const rt::Filter kSelected = rt::Filter::glow(rt::Color{255, 255, 0, 255}, 4, 3);

class HorseTiles final : public GameClip {
public:
    explicit HorseTiles(const rt::ClipInit& init)
        : GameClip(init), marker_(*this, {&V::horse_seen1, &V::horse_seen2, &V::horse_seen3}) {
        onFrame(1, [this] { setUp(); });
    }

private:
    struct Tile {
        rt::Clip* clip = nullptr;
        float homeX = 0, homeY = 0;
        int frameBefore = 0;  // remembered while it swaps
    };

    void setUp() {
        stop();
        first_ = second_ = 0;
        swapsDone_ = 0;
        if (flags().horse_solved) return;
        marker_.show();
        for (int k = 1; k <= kTiles; ++k) {
            Tile& tile = tiles_[k - 1];
            tile.clip = &requireChild("m", k);
            tile.clip->gotoAndStop(kTileRules[k - 1].start);
            tile.homeX = tile.clip->x;
            tile.homeY = tile.clip->y;
            tile.clip->arm(rt::PointerEvent::Click, "tileFun", [this, k](const rt::PointerInfo&) { tapped(k); });
        }
    }

    static bool neighbours(int a, int b) {
        const TileRule& rule = kTileRules[a - 1];
        return rule.neighbours[0] == b || rule.neighbours[1] == b;
    }

    // The first tap selects; a tap on a neighbour swaps the two; any other
    // tap (the selected tile itself too) is refused and changes nothing.
    void tapped(int k) {
        if (first_ == 0) {
            first_ = k;
            tile(k).clip->filters = {kSelected};
            return;
        }
        if (second_ != 0) return;
        if (!neighbours(first_, k)) return refuse(*tile(k).clip);
        second_ = k;
        tile(k).clip->filters = {kSelected};
        Tile& a = tile(first_);
        Tile& b = tile(second_);
        a.frameBefore = a.clip->currentFrame();
        b.frameBefore = b.clip->currentFrame();
        game().lockInput();
        slide(a, b.homeX, b.homeY);
        slide(b, a.homeX, a.homeY);
    }

    void slide(Tile& tile, float x, float y) {
        tween(*tile.clip, {.seconds = kSwapSeconds,
                           .props = {{rt::Prop::X, x}, {rt::Prop::Y, y}},
                           .onComplete = [this] { slid(); }});
    }

    // Both tiles have arrived: they go home and trade pictures.
    void slid() {
        if (++swapsDone_ < 2) return;
        Tile& a = tile(first_);
        Tile& b = tile(second_);
        for (Tile* t : {&a, &b}) {
            t->clip->x = t->homeX;
            t->clip->y = t->homeY;
            t->clip->filters.clear();
        }
        a.clip->gotoAndStop(b.frameBefore);
        b.clip->gotoAndStop(a.frameBefore);
        first_ = second_ = 0;
        swapsDone_ = 0;
        game().unlockInput();
        check();
    }

    void check() {
        for (int k = 1; k <= kTiles; ++k)
            if (tile(k).clip->currentFrame() != kTileRules[k - 1].solution) return;
        if (!marker_.admits()) return;
        flags().horse_solved = true;
        game().lockInput();
        for (int k = 1; k <= kTiles; ++k) tile(k).clip->disarm(rt::PointerEvent::Click, "tileFun");
        parent()->gotoAndPlay(3);
    }

    Tile& tile(int k) { return tiles_[k - 1]; }

    ClueMarker marker_;
    std::array<Tile, kTiles> tiles_{};
    int first_ = 0;
    int second_ = 0;
    int swapsDone_ = 0;
};

// The hotspot: 1 its look in the cabinet, 2 the tiles, 3..15 the picture
// coming whole, 16 ("s1") the whole picture with the stone.
class HorseHotspot final : public GameClip {
public:
    explicit HorseHotspot(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { restore({{&V::horse_solved, "s1"}}); });
        onFrame(2, [this] { restore({{&V::horse_solved, "s1"}}); });
        onFrame(3, [this] { game().lockInput(); });
        onFrame(15, [this] {
            game().unlockInput();
            // Closing returns every hotspot to frame 1, and this one on to "s1".
            static_cast<RoomView*>(parent())->closeCloseUp();
        });
        onFrame("s1", [this] {
            stop();
            pickUp("sk", &V::stone_taken, Item::Stone);
        });
    }
};

// A horse picture of the living room: its close-up (frame 2) is the clue.
class HorsePicture final : public GameClip {
public:
    HorsePicture(const rt::ClipInit& init, Flag seen) : GameClip(init) {
        for (int f = 1; f <= totalFrames(); ++f) onFrame(f, [this] { stop(); });
        onFrame(2, [this, seen] { flags().*seen = true; });
    }
};

// The cabinet in the library's room view: the tiles, then the whole
// picture with its stone until the stone is taken.
class HorseLook final : public GameClip {
public:
    explicit HorseLook(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { restore({{&V::horse_solved, 2}}); });
        onFrame(2, [this] {
            stop();
            hideOnceTaken("sk", &V::stone_taken);
        });
    }
};

}  // namespace

void registerHorseTiles(rt::ClassRegistry& puzzles) {
    puzzles.bind<HorseHotspot>("Symbol88_736");
    puzzles.bind<HorseTiles>("Symbol118_737");
    puzzles.bind<HorsePicture>("Symbol12_220", &V::horse_seen1);
    puzzles.bind<HorsePicture>("Symbol10_218", &V::horse_seen2);
    puzzles.bind<HorsePicture>("Symbol11copy_219", &V::horse_seen3);
    puzzles.bind<HorseLook>("Symbol120_709");
}

}  // namespace game
