#include "puzzles/wheel_machine/colour_paths.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr rt::PointerEvent kPress = rt::PointerEvent::Press;
constexpr rt::PointerEvent kOver = rt::PointerEvent::Over;
constexpr rt::PointerEvent kOut = rt::PointerEvent::Out;

bool beginsWith(const std::vector<int>& list, auto first, auto last) {
    return list.size() >= static_cast<std::size_t>(std::distance(first, last)) && std::equal(first, last, list.begin());
}

}  // namespace

// Blue, yellow, violet, green: each path a chain of neighbours.
const std::array<PathColour, 4>& ColourPathBoard::colours() {
    static const std::array<PathColour, 4> table{{{2, 1, 19, {8, 9, 16, 17, 18}},
                                                  {3, 2, 20, {3, 10, 11, 12, 13}},
                                                  {4, 4, 27, {5, 6, 7, 14, 21, 28}},
                                                  {5, 15, 26, {22, 23, 24, 25}}}};
    return table;
}

ColourPathBoard::ColourPathBoard(rt::Clip& owner, std::function<void()> solved)
    : owner_(owner), solved_(std::move(solved)), session_(owner, "stroke") {}

void ColourPathBoard::setUp() {
    session_.end();
    started_ = source_ = lastCell_ = 0;
    for (int n = 1; n <= kCells; ++n) cell(n) = {owner_.child("m", n)};
    for (const PathColour& colour : colours()) {
        for (int end : {colour.from, colour.to}) {
            cell(end).endpoint = true;
            cell(end).colour = &colour;
            if (rt::Clip* c = cell(end).clip) c->gotoAndStop(colour.frame);
        }
        for (int n : colour.path) cell(n).colour = &colour;
    }
    painted_ = {};
}

void ColourPathBoard::arm() {
    for (int n = 1; n <= kCells; ++n) {
        rt::Clip* c = cell(n).clip;
        if (!c) continue;
        c->buttonMode = true;
        if (cell(n).endpoint) c->on(kPress, "downFun", [this, n](const rt::PointerInfo&) { press(n); });
        c->on(kOver, "overFun", [this, n](const rt::PointerInfo&) { over(n); });
        c->on(kOut, "outFun", [this, n](const rt::PointerInfo&) { out(n); });
    }
}

// A second finger is not heard: a press while a stroke is open does nothing.
void ColourPathBoard::press(int number) {
    if (strokeOpen() || !cell(number).endpoint) return;
    started_ = source_ = number;
    lastCell_ = 0;
    session_.begin({[this](const rt::PointerInfo&) { release(); }});
}

void ColourPathBoard::over(int number) {
    if (!strokeOpen() || !source_) return;
    lastCell_ = number;
    const Cell& entered = cell(number);
    if (!entered.endpoint && !entered.painted)
        paint(number);
    else if (entered.endpoint && frameOf(number) != frameOf(source_))
        source_ = 0;  // another colour's endpoint: the stroke paints no more
    checkSolution();
}

void ColourPathBoard::out(int number) {
    if (strokeOpen() && source_) lastCell_ = number;
}

// The session has ended by now. A stroke that never left its endpoint
// changes nothing; one that ends on the partner keeps its colour's path;
// any other clears that colour.
void ColourPathBoard::release() {
    session_.end();
    const int started = std::exchange(started_, 0);
    const int last = std::exchange(lastCell_, 0);
    source_ = 0;
    if (!started || !last) return;
    const PathColour& colour = *cell(started).colour;
    const bool onPartner = cell(last).endpoint && last != started && frameOf(last) == frameOf(started);
    if (!onPartner) clearColour(colour);
}

std::size_t ColourPathBoard::indexOf(const PathColour& colour) {
    return static_cast<std::size_t>(&colour - colours().data());
}

int ColourPathBoard::frameOf(int number) const {
    const rt::Clip* c = cells_[number - 1].clip;
    return c ? c->currentFrame() : kEmpty;
}

void ColourPathBoard::paint(int number) {
    const PathColour& colour = *cell(source_).colour;
    Cell& target = cell(number);
    if (target.clip) target.clip->gotoAndStop(frameOf(source_));
    target.painted = true;
    Painted& list = painted_[indexOf(colour)];
    list.newestFirst.insert(list.newestFirst.begin(), number);
    updateOrder(colour);
}

// Cells of other colours are never touched: a stroke may have painted a
// cell of another colour's path, but such a cell is in this colour's list.
void ColourPathBoard::clearColour(const PathColour& colour) {
    Painted& list = painted_[indexOf(colour)];
    for (int n : list.newestFirst) {
        cell(n).painted = false;
        if (rt::Clip* c = cell(n).clip) c->gotoAndStop(kEmpty);
    }
    list = {};
}

void ColourPathBoard::updateOrder(const PathColour& colour) {
    Painted& list = painted_[indexOf(colour)];
    list.inOrder = beginsWith(list.newestFirst, colour.path.begin(), colour.path.end());
    list.inReverse = beginsWith(list.newestFirst, colour.path.rbegin(), colour.path.rend());
}

bool ColourPathBoard::isSolved() const {
    for (const PathColour& colour : colours()) {
        const auto shows = [&](int n) { return frameOf(n) == colour.frame; };
        if (!std::all_of(colour.path.begin(), colour.path.end(), shows)) return false;
        const Painted& list = painted_[indexOf(colour)];
        if (!list.inOrder && !list.inReverse) return false;
    }
    return true;
}

void ColourPathBoard::checkSolution() {
    if (isSolved()) finish();
}

// Every cell sparkles and goes quiet, the stroke ends, then the owner moves on.
void ColourPathBoard::finish() {
    for (Cell& c : cells_) {
        if (!c.clip) continue;
        if (rt::Clip* sparkle = c.clip->child("cc")) sparkle->gotoAndPlay(2);
        c.clip->buttonMode = false;
        c.clip->off(kPress, "downFun");
        c.clip->off(kOver, "overFun");
        c.clip->off(kOut, "outFun");
    }
    session_.end();
    started_ = source_ = lastCell_ = 0;
    if (solved_) solved_();
}

}  // namespace game
