// The stone sockets of "f4" (Symbol137_979, close-up m5): six stones go in
// through one spot, in any order and over several visits; the sixth opens
// the board on the lens.

#include "kit/game_clip.h"
#include "puzzles/common/item_socket.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr SocketPiece kStones[] = {{Item::PurpleStone, &V::purplestone_hitted, "b1"},
                                   {Item::SecondRedStone, &V::redstone_hitted1, "b2"},
                                   {Item::GreenStone, &V::greenstone_hitted, "b3"},
                                   {Item::BlueStone, &V::bluestone_hitted, "b4"},
                                   {Item::YellowStone, &V::yellowstone_hitted, "b5"},
                                   {Item::GoldStone, &V::goldstone_hitted, "b6"}};
constexpr ItemSocket kBoard{kStones, &V::all_stone_hitted};

// Frames: 1 the board with the spot `w1`, 2..18 opening (input locked), 19
// opened with the lens `sk`.
class StoneSockets final : public GameClip {
public:
    explicit StoneSockets(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            stop();
            showPlacedPieces(*this, kBoard);
            if (allPlaced(flags(), kBoard)) return gotoAndStop(FrameRef::last().resolve(*this));
            armItemSocket(*this, "w1", kBoard, [this] { gotoAndPlay(2); });
        });
        lockSpan({.lockAt = 2, .unlockAt = 18});
        onFrame(FrameRef::last(), [this] {
            stop();
            pickUp("sk", &V::lens_taken, Item::Lens);
        });
    }
};

}  // namespace

void registerStoneSockets(rt::ClassRegistry& puzzles) { puzzles.bind<StoneSockets>("Symbol137_979"); }

}  // namespace game
