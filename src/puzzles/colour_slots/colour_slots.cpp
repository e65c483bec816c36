// The stone table of the hall: five coloured pieces go into its five slots
// through one spot, in any order; with the fifth the lid lifts and the five
// stones inside can be taken.

#include "kit/game_clip.h"
#include "puzzles/common/item_socket.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr SocketPiece kSlots[] = {
    {Item::Purple, &V::purple_hitted, "b1"}, {Item::Red, &V::red_hitted, "b2"},
    {Item::Blue, &V::blue_hitted, "b3"},     {Item::Green, &V::green_hitted, "b4"},
    {Item::Violet, &V::violet_hitted, "b5"},
};
constexpr ItemSocket kTable{kSlots, &V::all_colour_hitted};

const Rewards kStones{.items = {{"sk", &V::purplestone_taken, Item::PurpleStone},
                                {"sk1", &V::redstone_taken1, Item::SecondRedStone},
                                {"sk2", &V::greenstone_taken, Item::GreenStone},
                                {"sk3", &V::bluestone_taken, Item::BlueStone},
                                {"sk4", &V::yellowstone_taken, Item::YellowStone}}};

// Frames: 1 the table in the room, 2 the close-up, 3..14 the lid lifts
// (input held), 15 ("s1") open with the stones.
class ColourSlots final : public GameClip {
public:
    explicit ColourSlots(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            stop();
            showPlacedPieces(*this, kTable);
        });
        onFrame(2, [this] { closeUp(); });
        lockSpan({.lockAt = 3, .unlockAt = 14});
        onFrame("s1", [this] {
            stop();
            pickUpAll(kStones);
        });
    }

private:
    void closeUp() {
        stop();
        showPlacedPieces(*this, kTable);
        if (flags().all_colour_hitted) {
            gotoAndStop("s1");
            return;
        }
        armItemSocket(*this, "w1", kTable, [this] { gotoAndPlay(3); });
    }
};

}  // namespace

void registerColourSlots(rt::ClassRegistry& puzzles) { puzzles.bind<ColourSlots>("Symbol19_578"); }

}  // namespace game
