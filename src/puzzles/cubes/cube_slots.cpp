// The four colour slots of the gallery ("f4" m6 to m9). A piece placed in
// its slot shows its colour and records that colour's clue; the piece is
// only lent: the room gives it back when the close-up closes.

#include <functional>

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

struct CubeSlotMember {
    Item piece;
    Flag placed;  // true while the piece sits in the slot
    Flag seen;    // the colour was shown once
    int unlockAt;
};

const CubeSlotMember kYellowSlot{Item::YellowCube, &V::yellowcube_hitted, &V::col_seen1, 25};
const CubeSlotMember kRedSlot{Item::RedStone, &V::redstone_hitted, &V::col_seen2, 31};
const CubeSlotMember kGreenSlot{Item::GreenCube, &V::greencube_hitted, &V::col_seen3, 33};
const CubeSlotMember kRoseSlot{Item::RoseCube, &V::rosecube_hitted, &V::col_seen4, 29};

class CubeSlot final : public GameClip {
public:
    CubeSlot(const rt::ClipInit& init, const CubeSlotMember& member) : GameClip(init), member_(member) {
        onFrame(1, [this] {
            restoreOrArm({{member_.placed, FrameRef::last()}},
                         [this] { useItem("w1", member_.piece, {member_.placed, member_.seen}); });
        });
        lockSpan({.lockAt = 2, .unlockAt = member_.unlockAt, .endAt = totalFrames()});
    }

private:
    const CubeSlotMember& member_;
};

}  // namespace

void registerCubeSlots(rt::ClassRegistry& puzzles) {
    puzzles.bind<CubeSlot>("Symbol156copy4_1022", std::cref(kYellowSlot));
    puzzles.bind<CubeSlot>("Symbol156copy3_1018", std::cref(kRedSlot));
    puzzles.bind<CubeSlot>("Symbol156copy_1013", std::cref(kGreenSlot));
    puzzles.bind<CubeSlot>("Symbol156_1007", std::cref(kRoseSlot));
}

}  // namespace game
