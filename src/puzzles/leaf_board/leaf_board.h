#pragma once
// The leaf board of the gallery's ornament: ten tiles m1..m10, five loose
// leaves to be dragged into the empty slots until the branch is whole. A
// press lifts a leaf into the proxy `dup`, which trails the finger; the
// release drops it on the first empty tile it overlaps, or puts it back.
// The board is judged after every drop; once mended the ornament plays on
// into its repair animation 500 ms later.

#include <array>

#include "puzzles/common/pointer_session.h"
#include "runtime/clip.h"

namespace game {

class LeafBoard {
public:
    static constexpr int kTiles = 10;
    static constexpr int kEmpty = 6;           // a tile's frame with no leaf on it
    static constexpr float kTrail = 0.3f;      // of the way to the finger, per display tick
    static constexpr double kRepairDelayMs = 500;

    // `ornament` is the clip that holds the tiles and the proxy.
    explicit LeafBoard(rt::Clip& ornament);

    // The board is shown: leaves in their starting places, tiles armed.
    void setUp();

private:
    void lift(int tile);
    void trail();
    void drop();
    int dropTile() const;
    bool mended() const;
    void repaired();
    void putProxyAway();
    rt::Point pointerOnBoard() const;
    rt::Clip& tile(int k) const;
    rt::Clip& proxy() const;

    rt::Clip& ornament_;
    PointerSession drag_;
    rt::Point home_{};
    int origin_ = 0;       // the tile the carried leaf came from (0: none carried)
    int carriedLeaf_ = 0;  // the frame of the carried leaf
};

}  // namespace game
