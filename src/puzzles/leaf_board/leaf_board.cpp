#include "puzzles/leaf_board/leaf_board.h"

#include <string>

#include "runtime/hit_test.h"
#include "runtime/stage.h"
#include "shell/game_context.h"

namespace game {
namespace {

constexpr const char* kLiftHandler = "leafDown";

// Tiles 1..5 hold leaves 1..5 at the start; 6..10 are the branch's empty slots.
constexpr std::array<int, LeafBoard::kTiles> kStart = {1, 2, 3, 4, 5, 6, 6, 6, 6, 6};
// The mended branch: the tray empty, the twigs bear leaves 3, 2, 4, 5, 1.
constexpr std::array<int, LeafBoard::kTiles> kMended = {6, 6, 6, 6, 6, 3, 2, 4, 5, 1};

}  // namespace

LeafBoard::LeafBoard(rt::Clip& ornament) : ornament_(ornament), drag_(ornament, "leafDrag") {}

void LeafBoard::setUp() {
    origin_ = 0;
    home_ = {proxy().x, proxy().y};
    proxy().visible = false;
    for (int k = 1; k <= kTiles; ++k) {
        rt::Clip& t = tile(k);
        t.gotoAndStop(kStart[k - 1]);
        t.arm(rt::PointerEvent::Press, kLiftHandler, [this, k](const rt::PointerInfo&) { lift(k); });
    }
}

// Only one leaf is carried at a time; an empty slot has nothing to lift.
void LeafBoard::lift(int k) {
    rt::Clip& t = tile(k);
    if (origin_ != 0 || t.currentFrame() == kEmpty) return;
    origin_ = k;
    carriedLeaf_ = t.currentFrame();
    t.gotoAndStop(kEmpty);
    rt::Clip& leaf = proxy();
    leaf.gotoAndStop(carriedLeaf_);
    rt::Point at = pointerOnBoard();
    leaf.x = at.x;
    leaf.y = at.y;
    leaf.visible = true;
    drag_.begin({.released = [this](const rt::PointerInfo&) { drop(); }, .everyTick = [this] { trail(); }});
}

void LeafBoard::trail() {
    rt::Clip& leaf = proxy();
    rt::Point to = pointerOnBoard();
    leaf.x += (to.x - leaf.x) * kTrail;
    leaf.y += (to.y - leaf.y) * kTrail;
}

void LeafBoard::drop() {
    if (origin_ == 0) return;
    const int target = dropTile();
    tile(target ? target : origin_).gotoAndStop(carriedLeaf_);
    origin_ = 0;
    putProxyAway();
    if (target && mended()) repaired();
}

// The first empty tile under the proxy, other than the one the leaf came from.
int LeafBoard::dropTile() const {
    for (int k = 1; k <= kTiles; ++k) {
        const rt::Clip& t = tile(k);
        if (k != origin_ && t.currentFrame() == kEmpty && rt::pixelsOverlap(proxy(), t)) return k;
    }
    return 0;
}

bool LeafBoard::mended() const {
    for (int k = 1; k <= kTiles; ++k)
        if (tile(k).currentFrame() != kMended[k - 1]) return false;
    return true;
}

// The leaves stay put; after a short pause the ornament plays its repair.
// The pause holds no lock: the close-up may be closed in it, and the board
// then opens straight on the lock, as the flag is already set.
void LeafBoard::repaired() {
    GameContext::of(ornament_).flags().leaf_fixed = true;
    for (int k = 1; k <= kTiles; ++k) tile(k).disarm(rt::PointerEvent::Press, kLiftHandler);
    ornament_.after(kRepairDelayMs, [this] { ornament_.play(); });
}

// The proxy goes home hidden, so no second picture of the leaf stays behind.
void LeafBoard::putProxyAway() {
    rt::Clip& leaf = proxy();
    leaf.x = home_.x;
    leaf.y = home_.y;
    leaf.visible = false;
}

rt::Point LeafBoard::pointerOnBoard() const {
    return rt::stageMatrix(ornament_).inverse().apply(ornament_.stage().pointer());
}

rt::Clip& LeafBoard::tile(int k) const { return ornament_.requireChild("m", k); }

rt::Clip& LeafBoard::proxy() const { return ornament_.requireChild("dup"); }

}  // namespace game
