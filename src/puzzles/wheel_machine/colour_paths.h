#pragma once
// The colour-path board of the wheel machine: 28 cells m1..m28 in four rows
// of seven, eight of them endpoints in four colour pairs. A stroke starts
// with a press on an endpoint, paints the empty path cells the pointer
// enters in the endpoint's colour, and ends with the next release anywhere:
// on the colour's other endpoint its path stays, anywhere else the colour is
// cleared; a stroke that never left its endpoint changes nothing. The board is solved the moment every colour's path is painted,
// in order, from one endpoint to the other.

#include <array>
#include <functional>
#include <vector>

#include "puzzles/common/pointer_session.h"
#include "runtime/clip.h"

namespace game {

// One colour: the frame its cells show, its endpoints, and its path from
// the first endpoint to the second.
struct PathColour {
    int frame;
    int from, to;
    std::vector<int> path;
};

class ColourPathBoard {
public:
    static constexpr int kCells = 28;
    static constexpr int kEmpty = 1;

    // `owner` holds the cells m1..m28; `solved` runs when the last cell of
    // the solution is painted (the board has let go of everything by then).
    ColourPathBoard(rt::Clip& owner, std::function<void()> solved);

    // The empty board: only the endpoints coloured, no stroke, no paths.
    void setUp();
    // Press on the endpoints, over and out on every cell.
    void arm();

    // The pointer's steps, as the handlers receive them (cell 1..28).
    void press(int cell);
    void over(int cell);
    void out(int cell);
    void release();

    bool strokeOpen() const { return session_.open(); }
    static const std::array<PathColour, 4>& colours();

private:
    struct Cell {
        rt::Clip* clip = nullptr;
        bool endpoint = false;
        bool painted = false;
        const PathColour* colour = nullptr;  // the colour it belongs to
    };
    // A colour's cells as painted, newest first, and whether that list
    // begins with its path one way or the other.
    struct Painted {
        std::vector<int> newestFirst;
        bool inOrder = false;
        bool inReverse = false;
    };

    Cell& cell(int number) { return cells_[number - 1]; }
    static std::size_t indexOf(const PathColour& colour);
    int frameOf(int number) const;
    void paint(int number);
    void clearColour(const PathColour& colour);
    void updateOrder(const PathColour& colour);
    bool isSolved() const;
    void checkSolution();
    void finish();

    rt::Clip& owner_;
    std::function<void()> solved_;
    PointerSession session_;
    std::array<Cell, kCells> cells_{};
    std::array<Painted, 4> painted_{};
    int started_ = 0;   // the endpoint that opened the stroke
    int source_ = 0;    // the endpoint still painting, 0 once dropped
    int lastCell_ = 0;  // the last cell entered or left in this stroke
};

}  // namespace game
