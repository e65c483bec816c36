/*
 * Each constant describes one lock to the dial-lock class, and the length of its targets sets how
 * many dials are armed and tested. Fields left out keep the defaults of DialLockMember and
 * DialLockFrames; those given must stay in declaration order.
 */
#include "puzzles/dial_locks/dial_lock_members.h"

#include "puzzles/books/shelf_rows.h"
#include "shell/game_context.h"

namespace game {
namespace {

using V = MyVar;

// The word lock takes the book and the four coloured pieces it was read from.
void removeWordClues(const GameContext& game) {
    for (Item clue : {Item::Book, Item::YellowCube, Item::RedStone, Item::GreenCube, Item::RoseCube}) game.spend(clue);
}

}  // namespace

const DialLockMember kBookShelfLock{
    .targets = {3, 8, 1, 12, 12, 5, 14, 7, 5},
    .clue = bookShelfClue(),
    .opened = &V::book_used,
    .rewards = {.items = {{"sk", &V::weight_taken, Item::Weight}, {"sk1", &V::yellowcube_taken, Item::YellowCube}}},
    .armExtras = armShelfRows,
};

// The pieces can be taken on opening because word_used is set first and an open lock asks for no
// clues.
const DialLockMember kWordLock{
    .targets = {4, 1, 10, 13, 11, 5, 12, 12},
    .clue = {&V::col_seen, &V::col_seen1, &V::col_seen2, &V::col_seen3, &V::col_seen4},
    .opened = &V::word_used,
    .rewards = {.items = {{"sk", &V::key_taken2, Item::SecondKey}}},
    .onOpen = removeWordClues,
};

// With cover off, the closed frame arms no spot leading to the dials. Frames not named here keep
// their defaults, such as openFrom 3.
const DialLockMember kMapLock{
    .targets = {6, 7, 8, 3, 1, 5, 4},
    .clue = {&V::map_solved},
    .opened = &V::map_used,
    .frames = {.lockOff = 11, .rest = 12},
    .cover = false,
    .rewards = {.stacks = {{"pt", &V::lion_taken4, Item::LionFigure}, {"pt1", &V::bulb_taken2, Item::Bulb}}},
};

const DialLockMember kThreeDigitLock{
    .targets = {4, 6, 3},
    .clue = {&V::num_352_seen},
    .opened = &V::num_352_used,
    .frames = {.lockOff = 13, .rest = 14},
    .rewards = {.items = {{"sk", &V::key_taken1, Item::FirstKey}}},
};

const DialLockMember kFiveDialLock{
    .targets = {5, 6, 7, 7, 3},
    .clue = {&V::unique_seen},
    .opened = &V::unique_used,
    .frames = {.lockOff = 13, .rest = 14},
    .rewards = {.items = {{"sk1", &V::rosecube_taken, Item::RoseCube}}},
};

// Each frame is its default plus 13, so rest moves from 13 to 26: the ornament's own stages take
// up frames 1 to 13.
const DialLockMember kFourDigitLock{
    .targets = {9, 5, 7, 4},
    .clue = {&V::num_seen},
    .opened = &V::num_used,
    .frames = {.closed = 14, .dials = 15, .openFrom = 16, .lockOn = 16, .lockOff = 25, .rest = 26},
    .rewards = {.items = {{"sk", &V::red_taken, Item::Red}, {"sk1", &V::blue_taken, Item::Blue}}},
};

// A closed frame of 0 registers no closed handler, so the dials can sit on frame 1; once opened,
// the lock jumps from there to 24.
const DialLockMember kCupsLock{
    .targets = {5, 8, 3},
    .clue = {&V::cups_seen},
    .opened = &V::cups_used,
    .frames = {.closed = 0, .dials = 1, .openFrom = 2, .lockOn = 2, .lockOff = 23, .rest = 24},
    .unlockOnDials = true,
    .setAtRest = &V::statue_seen,
};

}  // namespace game
