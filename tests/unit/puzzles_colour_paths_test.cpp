// The colour-path board under a pointer that jumps: a move that skips a cell
// paints only the cells the pointer lands on, and a path painted out of order
// does not solve the board until its colour is drawn again in order.

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

struct Board : testing_world::WorldGame {
    Board() {
        game().vars.all_wheels_hitted = true;
        game().vars.TopCount = 1;
        enter("f5");
        stage().advanceBy(100);
    }
    rt::Clip& cell(int n) { return clip("@Symbol175_1062/m" + std::to_string(n)); }
    rt::Point centre(int n) { return *driver::tapPoint(cell(n)); }
    // One move event straight onto the cell, as a fast finger delivers it.
    void jumpTo(int n) {
        const rt::Point p = centre(n);
        stage().pointerMove(p.x, p.y);
    }
    void stroke(std::initializer_list<int> cells) {
        auto it = cells.begin();
        const rt::Point start = centre(*it);
        stage().pointerDown(start.x, start.y);
        for (++it; it != cells.end(); ++it) jumpTo(*it);
        release();
    }
    int frame(int n) { return cell(n).currentFrame(); }
};

TEST(ColourPathBoard, AMoveThatSkipsACellPaintsOnlyWhereItLands) {
    Board board;
    const rt::Point start = board.centre(1);
    board.stage().pointerDown(start.x, start.y);
    board.jumpTo(9);  // over m8 without a move event there
    EXPECT_EQ(board.frame(8), 1);
    EXPECT_EQ(board.frame(9), 2);
    board.release();
    EXPECT_EQ(board.frame(9), 1);
}

TEST(ColourPathBoard, APathPaintedOutOfOrderSolvesNothingUntilDrawnAgain) {
    Board board;
    board.stroke({1, 9, 8, 16, 17, 18, 19});  // 9 before 8: all blue, out of order
    for (int n : {8, 9, 16, 17, 18}) EXPECT_EQ(board.frame(n), 2) << n;
    board.stroke({2, 3, 10, 11, 12, 13, 20});
    board.stroke({4, 5, 6, 7, 14, 21, 28, 27});
    board.stroke({15, 22, 23, 24, 25, 26});
    EXPECT_FALSE(board.game().vars.wheel_solved);
    EXPECT_EQ(board.clip("@Symbol175_1062").currentFrame(), 2);

    board.stroke({19, 18});  // a failed blue stroke clears the whole of blue
    for (int n : {8, 9, 16, 17, 18}) EXPECT_EQ(board.frame(n), 1) << n;
    const rt::Point start = board.centre(19);
    board.stage().pointerDown(start.x, start.y);
    for (int n : {18, 17, 16, 9}) board.jumpTo(n);
    EXPECT_FALSE(board.game().vars.wheel_solved);
    board.jumpTo(8);
    EXPECT_TRUE(board.game().vars.wheel_solved);
    board.release();
}

}  // namespace
