// A socket taking several items through one spot, in any order: each shows
// its own piece at once and again on every later showing; the last one
// completes the socket.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kit/refusal.h"
#include "puzzles/common/item_socket.h"
#include "runtime_fixture.h"
#include "state_fixture.h"

namespace {

using game::MyVar;
using testing_state::BareGame;

using testing_rt::at;
using testing_rt::square;

// Ties each item to the flag that records it and to the clip that shows it. The clips do not
// follow the order of the entries: the first belongs to b2, the second to b3 and the third to b1.
constexpr game::SocketPiece kWheels[] = {{game::Item::GreenWheel, &MyVar::greenwheel_hitted, "b2"},
                                         {game::Item::BlueWheel, &MyVar::bluewheel_hitted, "b3"},
                                         {game::Item::SkyBlueWheel, &MyVar::skybluewheel_hitted, "b1"}};
// The flag named here is set once all three pieces are in.
constexpr game::ItemSocket kSocket{kWheels, &MyVar::all_wheels_hitted};

// Three sockets b1..b3 and the spot w1 on frame 1; frame 2 is "complete".
class Sockets : public rt::Clip {
public:
    // The order on frame 1 matters. Pieces placed earlier are shown first, then a full socket
    // moves on, and only a socket with something still to take arms its spot.
    explicit Sockets(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] {
            stop();
            game::showPlacedPieces(*this, kSocket);
            // Leaves before the spot is armed, so a socket that is already full neither takes
            // items nor counts another completion.
            if (game::allPlaced(game::GameContext::of(*this).flags(), kSocket)) return gotoAndStop(2);
            game::armItemSocket(*this, "w1", kSocket, [this] {
                ++completions;
                gotoAndStop(2);
            });
        });
        frameAction(2, [this] { stop(); });
    }
    // Counts how often this clip was completed by an item. A clip made by `reenter` starts again
    // from 0.
    int completions = 0;
};

class ItemSocketTest : public ::testing::Test {
protected:
    ItemSocketTest() {
        game = std::make_unique<BareGame>([](rt::ArtLibrary& art, rt::Symbol& root, rt::ClassRegistry& classes) {
            art.add(square("Item", 2, 10));
            rt::Symbol content = square("Content", 1, 10);
            // Items 25, 32 and 44 are the ones the socket takes; item 1 is the stranger used to
            // test a refusal.
            content.placements = {at("md25", "Item", 0, 0, 1), at("md32", "Item", 0, 20, 2),
                                  at("md44", "Item", 0, 40, 3), at("md1", "Item", 0, 60, 4)};
            art.add(std::move(content));
            rt::Symbol bar = square("Bar", 1, 10);
            bar.placements = {at("content", "Content", 0, 0, 1)};
            art.add(std::move(bar));
            art.add(square("Piece", 2, 20));
            rt::Symbol sockets = square("Sockets", 2, 1);
            // The spot at 100,100 is what the fixed taps at 105,105 hit. In the clips b1 to b3,
            // frame 2 shows the piece in place.
            sockets.placements = {at("w1", "Piece", 100, 100, 1), at("b1", "Piece", 200, 100, 2),
                                  at("b2", "Piece", 240, 100, 3), at("b3", "Piece", 280, 100, 4)};
            art.add(std::move(sockets));
            classes.bind<Sockets>("Sockets");
            root.placements = {at("pannals", "Bar", 840, 0, 1), at("host", "Sockets", 0, 0, 2)};
        });
        ads().inventory.armItems();
        ads().fields.array = {1, 44, 32, 25};
    }
    game::Game& ads() { return game->ads(); }
    Sockets& host() { return *ads().screen.root().childAs<Sockets>("host"); }
    int piece(const char* name) { return host().child(name)->currentFrame(); }
    // Selects the item and taps the spot, with no check that the id is still in the held list. The
    // tests therefore use each item once.
    void useOnSpot(int item) {
        ads().inventory.select(*ads().screen.child("pannals")->child("content")->child("md", item));
        game->stage().pointerDown(105, 105);
        game->stage().pointerUp(105, 105);
    }
    // Replaces the clip with a new one of the same name, as when the player leaves and returns.
    // The flags live in the game and survive, while references to the old clip must not be used
    // afterwards. `enter` runs frame 1 of the new clip, which restores the pieces.
    void reenter() {
        ads().screen.root().removeChild(&host());
        ads().screen.root().addChild(game->stage().instantiate("Sockets", "host"))->enter();
    }

    std::unique_ptr<BareGame> game;
};

TEST_F(ItemSocketTest, EachItemShowsItsOwnPieceAtOnceAndAfterReentering) {
    useOnSpot(32);
    EXPECT_TRUE(ads().vars.bluewheel_hitted);
    EXPECT_EQ(piece("b3"), 2);
    EXPECT_EQ(piece("b1"), 1);
    EXPECT_EQ(piece("b2"), 1);
    // Only the used id goes; the others keep their order.
    EXPECT_EQ(ads().fields.array, (game::IntList{1, 44, 25}));
    EXPECT_FALSE(ads().inventory.isSelected(32));

    reenter();
    EXPECT_EQ(piece("b3"), 2);
    EXPECT_EQ(piece("b1"), 1);
    EXPECT_EQ(host().currentFrame(), 1);
    EXPECT_FALSE(ads().vars.all_wheels_hitted);
}

TEST_F(ItemSocketTest, AnotherItemOrNoneIsRefusedAndChangesNothingAndKeepsTheSelection) {
    game->stage().pointerDown(105, 105);
    game->stage().pointerUp(105, 105);
    EXPECT_EQ(game->sound().log(), std::vector<std::string>{"play:refuse"});
    // Clears the log so that the next check sees the refusal of the wrong item by itself.
    game->sound().clear();
    useOnSpot(1);
    EXPECT_EQ(game->sound().log(), std::vector<std::string>{"play:refuse"});
    EXPECT_TRUE(game::showsRefusal(*host().child("w1")));
    EXPECT_TRUE(ads().inventory.isSelected(1));
    EXPECT_EQ(ads().fields.array, (game::IntList{1, 44, 32, 25}));
    for (const char* name : {"b1", "b2", "b3"}) EXPECT_EQ(piece(name), 1) << name;
    EXPECT_FALSE(ads().vars.greenwheel_hitted || ads().vars.bluewheel_hitted || ads().vars.skybluewheel_hitted);
}

// Uses an order that differs from the socket's own list. After two of three items nothing may be
// complete yet.
TEST_F(ItemSocketTest, TheLastItemInAnyOrderCompletesTheSocketOnce) {
    for (int order : {44, 25}) useOnSpot(order);
    EXPECT_EQ(host().completions, 0);
    EXPECT_FALSE(ads().vars.all_wheels_hitted);
    useOnSpot(32);
    EXPECT_TRUE(ads().vars.all_wheels_hitted);
    EXPECT_EQ(host().completions, 1);
    EXPECT_EQ(host().currentFrame(), 2);
    EXPECT_EQ(ads().fields.array, game::IntList{1});

    // All three flags are set, so frame 1 passes straight on to frame 2.
    reenter();
    EXPECT_EQ(host().currentFrame(), 2);
}

}  // namespace
