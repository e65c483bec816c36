#include "puzzles/dial_locks/dial_lock_members.h"

#include "puzzles/books/shelf_rows.h"
#include "shell/ads.h"

namespace game {
namespace {

using V = MyVar;

// The word lock takes the book and the four coloured pieces it was read from.
void removeWordClues(Ads& game) {
    game.inventory.book_used_fun();
    game.inventory.yellowcube_used_fun();
    game.inventory.redstone_used_fun();
    game.inventory.greenstone_used_fun();
    game.inventory.rosestone_used_fun();
}

}  // namespace

const DialLockMember kBookShelfLock{
    .targets = {3, 8, 1, 12, 12, 5, 14, 7, 5},
    .clue = bookShelfClue(),
    .opened = &V::book_used,
    .rewards = {.items = {{"sk", &V::weight_taken, 6}, {"sk1", &V::yellowcube_taken, 30}}},
    .armExtras = armShelfRows,
};

const DialLockMember kWordLock{
    .targets = {4, 1, 10, 13, 11, 5, 12, 12},
    .clue = {&V::col_seen, &V::col_seen1, &V::col_seen2, &V::col_seen3, &V::col_seen4},
    .marker = {&V::col_seen},
    .opened = &V::word_used,
    .rewards = {.items = {{"sk", &V::key_taken2, 24}}},
    .onOpen = removeWordClues,
};

const DialLockMember kMapLock{
    .targets = {6, 7, 8, 3, 1, 5, 4},
    .clue = {&V::map_solved},
    .opened = &V::map_used,
    .frames = {.lockOff = 11, .rest = 12},
    .cover = false,
    .rewards = {.stacks = {{"pt", &V::lion_taken4, 5, &V::IconCount1, &Inventory::icon_text1},
                           {"pt1", &V::bulb_taken2, 12, &V::IconCount2, &Inventory::icon_text2}}},
};

const DialLockMember kThreeDigitLock{
    .targets = {4, 6, 3},
    .clue = {&V::num_352_seen},
    .opened = &V::num_352_used,
    .frames = {.lockOff = 13, .rest = 14},
    .rewards = {.items = {{"sk", &V::key_taken1, 10}}},
};

const DialLockMember kFourDigitLock{
    .targets = {9, 5, 7, 4},
    .clue = {&V::num_seen},
    .opened = &V::num_used,
    .frames = {.closed = 14, .dials = 15, .openFrom = 16, .lockOn = 16, .lockOff = 25, .rest = 26},
    .rewards = {.items = {{"sk", &V::red_taken, 15}, {"sk1", &V::blue_taken, 16}}},
};

const DialLockMember kCupsLock{
    .targets = {5, 8, 3},
    .clue = {&V::cups_seen},
    .opened = &V::cups_used,
    .frames = {.closed = 0, .dials = 1, .openFrom = 2, .lockOn = 2, .lockOff = 23, .rest = 24},
    .unlockOnDials = true,
    .setAtRest = &V::statue_seen,
};

}  // namespace game
