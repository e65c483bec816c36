#pragma once
// A socket that takes several items through one spot, in any order. Each
// item sets its own flag and shows its piece (a child of the socket's clip,
// frame 2 once the item is in); when every flag is set the socket is
// complete: its own flag is set and the clip moves on.

#include <functional>
#include <span>
#include <string_view>

#include "kit/patterns.h"
#include "runtime/clip.h"

namespace game {

struct SocketPiece {
    Item item;          // the item that goes in
    Flag placed;        // set when it is in
    const char* piece;  // the child that shows it: frame 1 empty, frame 2 in
};

struct ItemSocket {
    std::span<const SocketPiece> pieces;  // a table of static data, tested in this order
    Flag complete;                        // set when the last piece goes in
};

// Shows frame 2 of each piece whose item is in, as the clip is shown again.
void showPlacedPieces(rt::Clip& clip, const ItemSocket& socket);

bool allPlaced(const MyVar& flags, const ItemSocket& socket);

// Arms the spot child `spotName` of `clip`: a click with one of the items
// selected puts that item in (flag, spent from the bar, its piece on frame 2);
// with the last one in, the socket's flag is set and `completed` runs. Any
// other click is refused (kit/refusal.h); the handler stays.
void armItemSocket(rt::Clip& clip, std::string_view spotName, const ItemSocket& socket,
                   std::function<void()> completed);

}  // namespace game
