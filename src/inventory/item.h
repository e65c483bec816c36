#pragma once
// The items by name, the one list of them. The number is the item's id: its
// clip md<id> in the bar, its frame of the flight clip, its entry in the
// catalogue. Ids run from 1 without a gap.

#include <string_view>

namespace game {

#define SIXROOMS_ITEMS(ITEM)                                                                          \
    ITEM(Stone, 1) ITEM(Knife, 2) ITEM(GreenPiece, 3) ITEM(Handle, 4) ITEM(LionFigure, 5)            \
    ITEM(Weight, 6) ITEM(Paper, 7) ITEM(Rod, 8) ITEM(RedStone, 9) ITEM(FirstKey, 10)                  \
    ITEM(Sheet, 11) ITEM(Bulb, 12) ITEM(Chain, 13) ITEM(Purple, 14) ITEM(Red, 15)                     \
    ITEM(Blue, 16) ITEM(Green, 17) ITEM(Violet, 18) ITEM(PurpleStone, 19) ITEM(SecondRedStone, 20)    \
    ITEM(GreenStone, 21) ITEM(BlueStone, 22) ITEM(YellowStone, 23) ITEM(SecondKey, 24)                \
    ITEM(GreenWheel, 25) ITEM(SecondPaper, 26) ITEM(Candle, 27) ITEM(Box, 28) ITEM(Globe, 29)         \
    ITEM(YellowCube, 30) ITEM(GreenCube, 31) ITEM(BlueWheel, 32) ITEM(RoseCube, 33) ITEM(Wheel, 34)   \
    ITEM(Penknife, 35) ITEM(Cotton, 36) ITEM(Book, 37) ITEM(GoldStone, 38) ITEM(Fire, 39)             \
    ITEM(SecondSheet, 40) ITEM(Cutter, 41) ITEM(Sun, 42) ITEM(Lens, 43) ITEM(SkyBlueWheel, 44)        \
    ITEM(Drum, 45) ITEM(ThirdKey, 46)

enum class Item : int {
#define SIXROOMS_ITEM_ENUMERATOR(name, id) name = id,
    SIXROOMS_ITEMS(SIXROOMS_ITEM_ENUMERATOR)
#undef SIXROOMS_ITEM_ENUMERATOR
};

#define SIXROOMS_ITEM_ONE(name, id) +1
inline constexpr int kItemCount = 0 SIXROOMS_ITEMS(SIXROOMS_ITEM_ONE);
#undef SIXROOMS_ITEM_ONE

constexpr int idOf(Item item) { return static_cast<int>(item); }

// The enumerator's name as written above ("GreenPiece"); "" for no item.
constexpr std::string_view nameOf(Item item) {
    switch (item) {
#define SIXROOMS_ITEM_NAME(name, id) \
    case Item::name:                 \
        return #name;
        SIXROOMS_ITEMS(SIXROOMS_ITEM_NAME)
#undef SIXROOMS_ITEM_NAME
    }
    return "";
}

}  // namespace game
