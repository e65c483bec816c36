// The inventory bar on the real game root and art, standing in the room
// "main" of a new game: pick-ups, selection, removal, stacks, the examine
// panel and the scrolling list.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "inventory/catalogue.h"
#include "inventory/scrolling_bar.h"
#include "platform/common/file_store.h"
#include "platform/common/temp_folder.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/logging_browser.h"
#include "platform/headless/logging_sound.h"
#include "platform/headless/switchable_network.h"
#include "runtime/art_loader.h"
#include "game/game.h"
#include "shell/game_context.h"
#include "shell/session.h"

namespace {

// The function-local static loads the art on the first call and hands the same library to later
// ones, so the tests in one run share it. It is const because a change made by one test would show
// in the next.
const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    return art;
}

// How long the tests wait for a pick-up to finish: after it the item is expected in its slot, the
// flight clip back at x -500 and input open again.
constexpr double kFlightMs = 450;
// A tween ends on the first display tick after its time.
constexpr double kScrollMs = 550;

class InventoryTest : public ::testing::Test {
protected:
    // Builds a new session per test and brings it to the room "main". The game is reached through
    // the session's stage, so start() and the jump to "main" come before a test looks up the bar,
    // the panel or the flight clip.
    InventoryTest()
        : store_(folder_.path()) {
        // The services hold addresses of the fixture's own members, so those members must outlive
        // the session that uses them.
        services_ = {&sound_, &store_, &network_, &browser_, &adClient_, &device_, {}};
        session_ = std::make_unique<game::Session>(gameArt(), services_);
        session_->start();
        game().fields.gametimeStart = true;
        game().screen.root().gotoAndStop("main");
    }
    // Ends the session in the destructor body, while the store, sound and other services it points
    // to still exist. This holds even if the members below are put in another order.
    ~InventoryTest() override {
        session_.reset();
    }

    game::Game& game() { return session_->stage().context<game::Game>(); }
    game::Inventory& inventory() { return game().inventory; }
    rt::Clip& bar() { return *game().screen.child("pannals"); }
    rt::Clip& content() { return *bar().child("content"); }
    // Item ids count from 1 and slots from 0. Both lookups are dereferenced at once, so the id or
    // slot number must have a clip on the bar.
    rt::Clip& item(int id) { return *content().child("md", id); }
    rt::Clip& slot(int k) { return *content().child("nn", k); }
    rt::Clip& panel() { return *game().screen.child("panel"); }
    rt::Clip& flight() { return *game().screen.child("called"); }
    // Reads only the root's mouseEnabled, which is enough to tell a held input from an open one
    // here.
    bool locked() { return !game().screen.root().mouseEnabled; }
    void wait(double ms) { session_->stage().advanceBy(ms); }

    // Lets each flight end before the next item starts. As new items go to the front, pick({1, 2,
    // 3}) leaves the list as 3, 2, 1.
    void pick(std::initializer_list<int> ids) {
        for (int id : ids) {
            inventory().pickUp(id);
            wait(kFlightMs);
        }
    }
    // A finger on the middle of a clip of the bar.
    void press(rt::Clip& clip) {
        // Adds up the positions of bar, content and clip, so the press still lands on the item
        // when the list is scrolled. Only offsets are summed, so it relies on none of the three
        // being scaled.
        const float x = bar().x + content().x + clip.x + 50;
        const float y = bar().y + content().y + clip.y + 30;
        session_->stage().pointerDown(x, y);
        session_->stage().pointerUp(x, y);
    }
    // A finger on the middle of a root child's clip (the panel's button).
    void pressAt(rt::Clip& clip) {
        // Adds just one parent's position, so the clip must sit directly in a child of the root,
        // as the panel's button does.
        const float x = clip.parent()->x + clip.x + 20;
        const float y = clip.parent()->y + clip.y + 20;
        session_->stage().pointerDown(x, y);
        session_->stage().pointerUp(x, y);
    }
    // Compares positions on the bar, not the held list; a test that needs both in step checks
    // fields.array as well.
    void expectInSlot(int id, int k) {
        EXPECT_EQ(item(id).x, slot(k).x) << "item " << id << " in slot " << k;
        EXPECT_EQ(item(id).y, slot(k).y) << "item " << id << " in slot " << k;
    }
    // Items that are not held stand at 1500, 1000, away from the slots.
    void expectParked(int id) {
        EXPECT_EQ(item(id).x, 1500) << "item " << id;
        EXPECT_EQ(item(id).y, 1000) << "item " << id;
    }

private:
    platform::TempFolder folder_;  // a folder of its own: runs side by side do not meet
    platform::LoggingSound sound_;
    platform::FileStore store_;
    platform::SwitchableNetwork network_;
    platform::LoggingBrowser browser_;
    platform::NoAdClient adClient_;
    platform::HeadlessDevice device_;
    platform::Services services_;
    // Declared after the services it uses, so they are constructed before it.
    std::unique_ptr<game::Session> session_;
};

TEST_F(InventoryTest, TheNewestPickUpTakesSlotZero) {
    pick({1, 2, 3});
    EXPECT_EQ(game().fields.array, (game::IntList{3, 2, 1}));
    expectInSlot(3, 0);
    expectInSlot(2, 1);
    expectInSlot(1, 2);
    EXPECT_EQ(flight().x, -500);
    EXPECT_FALSE(locked());
}

// Looks at the bar in mid-flight: item 7 is held at x -100 and the flight clip shows it on frame
// 7, the frame number being the item id. The item reaches slot 0 only when the flight ends, and
// input is locked until then.
TEST_F(InventoryTest, APickedItemWaitsOutsideWhileTheFlightClipCarriesIt) {
    pick({1});
    inventory().pickUp(7);
    EXPECT_TRUE(locked());
    EXPECT_EQ(item(7).x, -100);
    EXPECT_EQ(flight().currentFrame(), 7);
    expectInSlot(1, 1);  // the older item has moved on at once
    wait(kFlightMs);
    expectInSlot(7, 0);
    EXPECT_FALSE(locked());
}

// Starts two pages down, as a page is 390 high. The wait is 110 ms instead of a whole flight, so
// the list must be back at the top well before the item lands.
TEST_F(InventoryTest, APickUpScrollsTheListBackToItsFirstSlots) {
    content().y = -780;
    inventory().pickUp(1);
    wait(110);
    EXPECT_EQ(content().y, 0);
}

// The second pick-up comes 100 ms into the first flight, and both share one flight clip. Item 1
// must still end in slot 1, although its own flight was cut short, and the lock must not stay on.
TEST_F(InventoryTest, AnOvertakenFlightStillEndsWithEveryItemInItsSlot) {
    inventory().pickUp(1);
    wait(100);
    inventory().pickUp(2);
    wait(kFlightMs);
    expectInSlot(2, 0);
    expectInSlot(1, 1);
    EXPECT_FALSE(locked());
    EXPECT_EQ(flight().x, -500);
}

// The bar reads 3, 2, 1, so item 2 stands in slot 1. A slot shows frame 2 while its item is
// selected and frame 1 otherwise. A second press on the same item keeps it selected; only another
// item or deselect() ends that.
TEST_F(InventoryTest, APressSelectsTheItemAndItsSlotWithoutToggling) {
    pick({1, 2, 3});
    press(item(2));
    EXPECT_TRUE(inventory().isSelected(2));
    EXPECT_EQ(slot(1).currentFrame(), 2);
    EXPECT_EQ(game().fields.ans, 2);
    EXPECT_EQ(flight().currentFrame(), 2);
    press(item(2));
    EXPECT_TRUE(inventory().isSelected(2));
    press(item(3));
    EXPECT_FALSE(inventory().isSelected(2));
    EXPECT_EQ(slot(1).currentFrame(), 1);
    EXPECT_TRUE(inventory().isSelected(3));
    inventory().deselect();
    EXPECT_FALSE(inventory().isSelected(3));
    EXPECT_EQ(slot(0).currentFrame(), 1);
}

TEST_F(InventoryTest, UsingTheSelectedMiddleItemClosesTheGap) {
    pick({1, 2, 3});
    press(item(2));
    // Input is locked by hand first, so the open input checked at the end shows that
    // spendSelected() releases the lock itself.
    game().screen.lockInput();
    inventory().spendSelected();
    EXPECT_EQ(game().fields.array, (game::IntList{3, 1}));
    expectInSlot(3, 0);
    expectInSlot(1, 1);
    expectParked(2);
    EXPECT_FALSE(inventory().isSelected(2));
    EXPECT_EQ(slot(1).currentFrame(), 1);
    EXPECT_FALSE(locked());
}

// Item 1 is selected while another item is spent, which proves that spend() goes by the item it is
// given and not by the selection. From 1, 4, 2 the handle leaves 1, 2, with item 2 moving up to
// slot 1, and the selection is cleared too.
TEST_F(InventoryTest, SpendingAnItemTakesOutThatItemOnly) {
    // The items the puzzles spend, each with the bar clip it must take out.
    const struct {
        game::Item item;
        int id;
    } spent[] = {
        {game::Item::Handle, 4},      {game::Item::LionFigure, 5}, {game::Item::Bulb, 12},
        {game::Item::Paper, 7},       {game::Item::Box, 28},       {game::Item::SecondPaper, 26},
        {game::Item::Book, 37},       {game::Item::YellowCube, 30}, {game::Item::RedStone, 9},
        {game::Item::GreenCube, 31},  {game::Item::RoseCube, 33},
    };
    for (const auto& r : spent) {
        // Writes the held list directly and lays it out, which needs no flight and so no wait.
        game().fields.array = {1, r.id, 2};
        inventory().layoutHeld();
        press(item(1));
        game::GameContext(game()).spend(r.item);
        EXPECT_EQ(game().fields.array, (game::IntList{1, 2})) << "item " << r.id;
        expectParked(r.id);
        expectInSlot(2, 1);
        EXPECT_FALSE(inventory().isSelected(1)) << "item " << r.id;
    }
}

// The box is id 28 and the bar holds 2 and 1, so there is nothing to take out. The call still
// clears the selection and leaves the list as it was.
TEST_F(InventoryTest, RemovingAnItemNotHeldOnlyDeselectsAndLaysOut) {
    pick({1, 2});
    press(item(1));
    game::GameContext(game()).spend(game::Item::Box);
    EXPECT_EQ(game().fields.array, (game::IntList{2, 1}));
    EXPECT_FALSE(inventory().isSelected(1));
    expectInSlot(1, 1);
}

// Lent items come back to the places they left, whatever order they are
// given back in, even side by side; one whose place is unknown comes first.
TEST_F(InventoryTest, LentItemsComeBackToThePlacesTheyLeft) {
    // Once 31 is gone, item 1 stands at index 1, the very index 31 left. An index alone could
    // therefore not tell the two places apart, which is why both are lent here and returned in a
    // different order.
    pick({30, 9, 1, 31, 2});  // the bar: 2 31 1 9 30
    inventory().spend(31);
    inventory().spend(1);
    inventory().spend(30);
    EXPECT_EQ(game().fields.array, (game::IntList{2, 9}));
    inventory().giveBack({30, 31, 1});
    EXPECT_EQ(game().fields.array, (game::IntList{2, 31, 1, 9, 30}));
    for (int k = 0; k < 5; ++k) expectInSlot(game().fields.array[k], k);
    EXPECT_FALSE(locked());

    inventory().giveBack({31, 33});  // 31 is held: it stays; 33 left no place
    EXPECT_EQ(game().fields.array, (game::IntList{33, 2, 31, 1, 9, 30}));
}

// Each stacked item has its own counter, reached through a member pointer. The count starts at 1
// and must read 2 both in the variable and in the item's text. Nothing is waited for after
// pickUpAnother(), so a flight would show as a moved clip or a lock. The list ends as 12, 5, 4: a
// second unit adds no second entry.
TEST_F(InventoryTest, AnotherUnitOfAStackRaisesItsCountAndFliesNothing) {
    const struct {
        int id;
        double game::MyVar::*count;
    } stacks[] = {{4, &game::MyVar::IconCount}, {5, &game::MyVar::IconCount1}, {12, &game::MyVar::IconCount2}};
    for (const auto& s : stacks) {
        game().vars.*s.count = 1;
        inventory().pickUp(s.id);
        wait(kFlightMs);
        inventory().pickUpAnother(s.id);
        EXPECT_EQ(game().vars.*s.count, 2) << "item " << s.id;
        EXPECT_EQ(item(s.id).child("gtxt")->text, "2") << "item " << s.id;
        EXPECT_EQ(flight().x, -500);
        EXPECT_EQ(flight().currentFrame(), s.id);
        EXPECT_FALSE(locked());
    }
    EXPECT_EQ(game().fields.array, (game::IntList{12, 5, 4}));
}

TEST_F(InventoryTest, AnotherUnitOfAPlainItemCountsNothing) {
    inventory().pickUpAnother(7);
    EXPECT_EQ(game().vars.IconCount + game().vars.IconCount1 + game().vars.IconCount2, 0);
    EXPECT_FALSE(locked());
}

// The three counts differ, so a text wired to the wrong counter would fail.
TEST_F(InventoryTest, CountTextsShowTheStackCounts) {
    game().vars.IconCount = 4;
    game().vars.IconCount1 = 3;
    game().vars.IconCount2 = 1;
    inventory().writeStackCounts();
    EXPECT_EQ(item(4).child("gtxt")->text, "4");
    EXPECT_EQ(item(5).child("gtxt")->text, "3");
    EXPECT_EQ(item(12).child("gtxt")->text, "1");
}

// Frame 1 at x 1000 is the closed panel; an open one stands at x 0. Pressing 37 and then 28 keeps
// the book's frame 4, and only after closing does 28 open its own frame 3. Each press still moves
// the selection. The five items fit the first page, so no press needs a scroll.
TEST_F(InventoryTest, TheExaminePanelOpensOnAClosedPanelOnly) {
    pick({7, 28, 37, 26});
    const struct {
        int pressed;  // 0: the close button
        int frame;
    } steps[] = {
        {7, 2},   // the paper opens
        {37, 2},  // the book is selected, the paper stays on view
        {7, 2},   // the paper again: still its frame
        {0, 1},   // closed
        {37, 4},  {28, 4}, {0, 1}, {28, 3}, {0, 1}, {26, 5}, {1, 5},
    };
    pick({1});
    for (const auto& s : steps) {
        if (s.pressed) press(item(s.pressed));
        else inventory().closeExamine();
        EXPECT_EQ(panel().currentFrame(), s.frame) << "after " << s.pressed;
        EXPECT_EQ(panel().x, s.frame == 1 ? 1000 : 0) << "after " << s.pressed;
        if (s.pressed) {
            EXPECT_TRUE(inventory().isSelected(s.pressed)) << s.pressed;
        }
    }
}

// Closes through a real press on the button, where the test above calls closeExamine() directly.
// The item stays held; only its selection ends.
TEST_F(InventoryTest, ClosingThePanelWithItsButtonDeselects) {
    pick({7});
    press(item(7));
    rt::Clip& close = *panel().child("btn");
    ASSERT_TRUE(close.buttonMode);
    pressAt(close);
    EXPECT_EQ(panel().currentFrame(), 1);
    EXPECT_EQ(panel().x, 1000);
    EXPECT_FALSE(inventory().isSelected(7));
    EXPECT_EQ(game().fields.array, (game::IntList{7}));
}

TEST_F(InventoryTest, TheListScrollsAPageAtATimeBetweenItsEnds) {
    // The cast to a reference throws if the bar is of another class, so the test fails there
    // instead of going on with a null pointer.
    auto& viewer = dynamic_cast<game::ScrollingBar&>(bar());
    constexpr int kFullBar = 25;  // the 25th item is the first of the last page
    for (int id = 1; id <= kFullBar; ++id) pick({id});
    // The newest item is in slot 0, on the first page. It stays selected through a call that
    // cannot scroll and loses its selection once the list moves.
    press(item(kFullBar));
    viewer.showPreviousPage();  // at the top: nothing
    EXPECT_FALSE(locked());
    EXPECT_TRUE(inventory().isSelected(kFullBar));
    for (float y : {-390.f, -780.f, -1170.f, -1560.f}) {
        viewer.showNextPage();
        EXPECT_TRUE(locked());
        wait(kScrollMs);
        EXPECT_EQ(content().y, y);
        EXPECT_FALSE(locked());
    }
    EXPECT_FALSE(inventory().isSelected(kFullBar));
    viewer.showNextPage();  // at the end: nothing
    EXPECT_FALSE(locked());
    viewer.showPreviousPage();
    wait(kScrollMs);
    EXPECT_EQ(content().y, -1170);
}

// Six slots a page: the next page opens only when it begins with a held item.
TEST_F(InventoryTest, TheListStopsAtThePageOfItsLastItem) {
    auto& viewer = dynamic_cast<game::ScrollingBar&>(bar());
    const struct {
        int held;
        float lastPageY;
    } cases[] = {{0, 0}, {1, 0}, {6, 0}, {7, -390}, {12, -390}, {13, -780}};
    for (const auto& c : cases) {
        game().fields.array.clear();
        for (int id = 1; id <= c.held; ++id) game().fields.array.push_back(id);
        inventory().layoutHeld();
        for (int page = 0; page < 5; ++page) {
            viewer.showNextPage();
            wait(kScrollMs);
        }
        EXPECT_EQ(content().y, c.lastPageY) << c.held;
        // Goes back to the top by the bar's own paging, so that the next case starts from y 0.
        while (content().y < 0) {
            viewer.showPreviousPage();
            wait(kScrollMs);
        }
    }
}

TEST_F(InventoryTest, HeldItemsReturnToTheirSlotsAfterAResume) {
    game().fields.array = {5, 9, 1};
    inventory().layoutHeld();
    expectInSlot(5, 0);
    expectInSlot(9, 1);
    expectInSlot(1, 2);
}

// Checks all items, held or not, for the missing handler, found by its name. The press on item 1,
// still in its slot, then confirms it from the player's side.
TEST_F(InventoryTest, AtTheEndTheItemsStopAnswering) {
    pick({1});
    game().stopPlay();
    for (int id = 1; id <= game::kItemCount; ++id) {
        EXPECT_FALSE(item(id).buttonMode) << id;
        EXPECT_FALSE(item(id).has(rt::PointerEvent::Press, "pannalscontentclicks")) << id;
    }
    EXPECT_FALSE(game().screen.child("Right_btn")->has(rt::PointerEvent::Press, "Right_btnFun"));
    press(item(1));
    EXPECT_FALSE(inventory().isSelected(1));
}

TEST_F(InventoryTest, TheBarHoldsEveryItemClipAndSlotsForAPageAndMore) {
    for (int id = 1; id <= game::kItemCount; ++id) {
        // An ASSERT, because item() dereferences the same lookup right after it.
        ASSERT_NE(content().child("md", id), nullptr) << id;
        EXPECT_EQ(item(id).totalFrames(), 2) << id;
        const bool stacks = id == 4 || id == 5 || id == 12;
        EXPECT_EQ(item(id).child("gtxt") != nullptr, stacks) << id;
        expectParked(id);
    }
    // Five pages of six slots need 30, so 32 slots cover the last page the scrolling test reaches.
    for (int k = 0; k < 32; ++k) ASSERT_NE(content().child("nn", k), nullptr) << k;
    EXPECT_EQ(flight().totalFrames(), 46);
    // One closed frame and four views: 2 for the paper, 3 for the box, 4 for the book and 5 for
    // the second paper.
    EXPECT_EQ(panel().totalFrames(), 5);
}

}  // namespace
