// The held list and the stack counts, without any clips.

#include <gtest/gtest.h>

#include "inventory/catalogue.h"
#include "inventory/held_list.h"
#include "inventory/stack_counts.h"

namespace {

using game::HeldList;
using game::IntList;

TEST(HeldList, NewestItemIsAtTheFront) {
    IntList ids;
    // The held list works on the caller's own list: what pick and remove do shows up in ids, so
    // these tests read the order there.
    HeldList held(ids);
    held.pick(1);
    held.pick(2);
    held.pick(3);
    EXPECT_EQ(ids, (IntList{3, 2, 1}));
    // Positions count from zero at the front, so the newest item, 3, is at 0 and the oldest of
    // three at 2. An item that is not held gives -1, which must not be used as an index.
    EXPECT_EQ(held.positionOf(3), 0);
    EXPECT_EQ(held.positionOf(1), 2);
    EXPECT_EQ(held.positionOf(7), -1);
}

TEST(HeldList, RemovingClosesTheGap) {
    struct Case {
        int removed;
        IntList after;
    };
    const Case cases[] = {
        {2, {3, 1}},     // the middle: the last moves up
        {3, {2, 1}},     // the newest
        {1, {3, 2}},     // the oldest
        {9, {3, 2, 1}},  // not held: unchanged
    };
    for (const Case& c : cases) {
        // remove edits the list in place, so each case starts from a new one.
        IntList ids{3, 2, 1};
        HeldList(ids).remove(c.removed);
        EXPECT_EQ(ids, c.after) << "removing " << c.removed;
    }
}

TEST(HeldList, RemovingTakesEveryOccurrence) {
    // Both fives go, the one at the front and the one at the end, and {5, 4, 5} becomes {4}.
    IntList ids{5, 4, 5};
    HeldList(ids).remove(5);
    EXPECT_EQ(ids, (IntList{4}));
}

TEST(StackCounts, EachStackableItemHasItsOwnCount) {
    struct Case {
        int id;
        // A pointer to member lets one loop reach a different count field in each case.
        double game::MyVar::*count;
    };
    const Case cases[] = {{4, &game::MyVar::IconCount}, {5, &game::MyVar::IconCount1}, {12, &game::MyVar::IconCount2}};
    for (const Case& c : cases) {
        game::MyVar vars;
        // Starting at 2 tells adding from setting: the result must be 3, not 1. The sum below is
        // also 3 only while the other two counts are still zero.
        vars.*c.count = 2;
        EXPECT_TRUE(game::addUnit(vars, c.id));
        EXPECT_EQ(vars.*c.count, 3) << "item " << c.id;
        EXPECT_EQ(vars.IconCount + vars.IconCount1 + vars.IconCount2, 3) << "only the count of item " << c.id;
    }
}

TEST(StackCounts, OtherItemsChangeNoCount) {
    // 0 and 47 lie just outside the catalogue and the others inside it. For all six stackCount
    // gives null, so a caller has to check before it reads a count.
    for (int id : {0, 1, 7, 13, 46, 47}) {
        game::MyVar vars;
        EXPECT_FALSE(game::addUnit(vars, id));
        EXPECT_EQ(game::stackCount(vars, id), nullptr);
        EXPECT_EQ(vars.IconCount + vars.IconCount1 + vars.IconCount2, 0);
    }
}

TEST(StackCounts, TextIsADecimalInteger) {
    EXPECT_EQ(game::countText(4), "4");
    EXPECT_EQ(game::countText(0), "0");
    EXPECT_EQ(game::countText(12), "12");
}

TEST(Catalogue, IdsRunFromOneToFortySix) {
    for (int id = 1; id <= game::kItemCount; ++id) {
        ASSERT_NE(game::catalogueEntry(id), nullptr);
        EXPECT_EQ(game::catalogueEntry(id)->id, id);
    }
    EXPECT_EQ(game::catalogueEntry(0), nullptr);
    EXPECT_EQ(game::catalogueEntry(47), nullptr);
}

TEST(Catalogue, EachTakenFlagIsAProgressFlag) {
    const game::MyVar vars;
    for (const game::ItemEntry& entry : game::kCatalogue)
        EXPECT_TRUE(vars.get(entry.takenFlag).has_value()) << entry.id << " " << entry.takenFlag;
}

TEST(Catalogue, FourItemsOpenTheExaminePanelEachOnItsFrame) {
    const std::pair<int, int> panelFrames[] = {{7, 2}, {28, 3}, {37, 4}, {26, 5}};
    int examinable = 0;
    // Counting by kind over the whole catalogue makes a fifth panel item fail here, even though
    // the frame table above would not mention it.
    for (const game::ItemEntry& entry : game::kCatalogue) examinable += entry.kind == game::ItemKind::Panel;
    EXPECT_EQ(examinable, 4);
    for (const auto& [id, frame] : panelFrames) EXPECT_EQ(game::panelFrameOf(id), frame) << "item " << id;
    EXPECT_EQ(game::panelFrameOf(1), 0);
}

}  // namespace
