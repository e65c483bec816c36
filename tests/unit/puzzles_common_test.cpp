// The shared puzzle mechanisms: pieces that step round to their right
// picture, a tool used at several spots, and a close-up whose way in leads
// to the screen the player's progress has reached.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "puzzles/common/multi_use_tool.h"
#include "puzzles/common/way_in.h"
#include "puzzles/common/wrapping_stepper.h"
#include "runtime_fixture.h"
#include "state_fixture.h"

namespace {

using game::MyVar;
using testing_state::BareGame;

using testing_rt::at;
using testing_rt::square;

using Host = testing_rt::ScriptedClip;

// The root holds the bar (items 1 and 35) and a holder with its back
// button and a room view; the close-up `host` lies in the room view.
class CommonMechanism : public ::testing::Test {
protected:
    // Stores the frame handler in the clip class's static slot before the game exists, because the
    // close-up already enters frame 1 while the game is being built. The tests read its pieces
    // right after this call. Handlers that capture by reference also run on later frames, so what
    // they capture must be declared in the test body before the call.
    void build(std::function<void(rt::Clip&, int)> frames) {
        Host::onFrame = std::move(frames);
        game = std::make_unique<BareGame>([](rt::ArtLibrary& art, rt::Symbol& root, rt::ClassRegistry& classes) {
            art.add(square("Item", 2));
            rt::Symbol content = square("Content", 1);
            // The number after "md" is the item's id, and `barItem(35)` finds this clip by joining
            // the two. An item missing here cannot be selected in a test.
            content.placements = {at("md1", "Item", 0, 0, 1), at("md35", "Item", 0, 60, 2)};
            art.add(std::move(content));
            rt::Symbol bar = square("Bar", 1);
            bar.placements = {at("content", "Content", 0, 0, 1)};
            art.add(std::move(bar));
            art.add(square("Spot", 1));
            art.add(square("Piece", 5));
            rt::Symbol host = square("Host", 6, 1);
            // Every parent from the root down to the close-up stands at 0,0, so the coordinates
            // given here are also stage coordinates. `tap` relies on that.
            host.placements = {at("d1", "Piece", 400, 0, 1),   at("d2", "Piece", 420, 0, 2),
                               at("d3", "Piece", 440, 0, 3),   at("w1", "Spot", 100, 100, 4),
                               at("w2", "Spot", 200, 100, 5),  at("dd", "Spot", 300, 100, 6)};
            art.add(std::move(host));
            rt::Symbol view = square("View", 1, 1);
            view.placements = {at("host", "Host", 0, 0, 1)};
            art.add(std::move(view));
            rt::Symbol holder = square("Holder", 1, 1);
            holder.placements = {at("dor", "View", 0, 0, 1), at("Down_btn", "Spot", 600, 600, 2)};
            art.add(std::move(holder));
            classes.bind<Host>("Host");
            root.placements = {at("pannals", "Bar", 840, 0, 1), at("holder", "Holder", 0, 0, 2)};
        });
        // Runs after construction because the item clips it arms have to be on screen first.
        game->ads().inventory.armItems();
    }
    // The frame handler is static and would carry over into the next test, so it is cleared here.
    // The game goes first, so no living clip is left to look for a handler that is already gone.
    void TearDown() override {
        game.reset();
        Host::onFrame = nullptr;
    }
    game::Game& ads() { return game->ads(); }
    rt::Clip& host() { return *ads().screen.child("holder")->child("dor")->child("host"); }
    rt::Clip& piece(int k) { return *host().child("d", k); }
    rt::Clip& backButton() { return *ads().screen.child("holder")->child("Down_btn"); }
    rt::Clip& barItem(int id) { return *ads().screen.child("pannals")->child("content")->child("md", id); }
    // Presses and releases 5 units inside the clip's corner, so "w1" at 100,100 is tapped at
    // 105,105. It goes through the stage like a real pointer, so visibility and the input lock
    // count. The clip's own x and y are used unconverted, which holds only while its parents stay
    // at 0,0.
    void tap(const rt::Clip& clip) {
        game->stage().pointerDown(clip.x + 5, clip.y + 5);
        game->stage().pointerUp(clip.x + 5, clip.y + 5);
    }
    void tapPiece(int k) { tap(piece(k)); }
    void select(int id) { ads().inventory.select(barItem(id)); }

    std::unique_ptr<BareGame> game;
};

// ---- Wrapping stepper ----

const game::StepperRow kRow{"d", 3, 5, rt::Filter::glow(rt::Color{0, 0, 0, 128}, 6, 5)};

// Three pieces of five pictures start on picture 5, one step short of the right one. That makes a
// single tap enough to solve a piece and also tests the wrap from 5 to 1.
TEST_F(CommonMechanism, StepperPiecesStartMarkedAndWrapToTheirRightPicture) {
    int solvedCount = 0;
    build([&](rt::Clip& clip, int frame) {
        if (frame == 1) game::armStepperRow(clip, kRow, [&] { ++solvedCount; });
    });
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(piece(k).currentFrame(), 5);
        EXPECT_EQ(piece(k).filters.size(), 1u);
        EXPECT_TRUE(piece(k).buttonMode);
    }
    tapPiece(1);
    EXPECT_EQ(piece(1).currentFrame(), 1) << "the last frame wraps to the first";
    EXPECT_TRUE(piece(1).filters.empty()) << "a right piece loses its marker";
    tapPiece(1);
    EXPECT_EQ(piece(1).currentFrame(), 2);
    EXPECT_EQ(piece(1).filters.size(), 1u) << "a wrong piece wears the marker again";
    // From frame 2 the four taps go through 3, 4 and 5 and back to 1, so piece 1 is right again
    // before the others are touched.
    for (int taps = 0; taps < 4; ++taps) tapPiece(1);
    tapPiece(2);
    // Pieces 1 and 2 are right by now but piece 3 still shows frame 5, so the row must not report
    // itself solved.
    EXPECT_EQ(solvedCount, 0);
    tapPiece(3);
    EXPECT_EQ(solvedCount, 1) << "solved at the tap that brings the last piece right";
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(piece(k).currentFrame(), 1);
        EXPECT_FALSE(piece(k).buttonMode);
    }
    // If the row were still armed, this tap would move piece 2 on to frame 2.
    tapPiece(2);
    EXPECT_EQ(piece(2).currentFrame(), 1) << "a solved row no longer answers";
    EXPECT_EQ(solvedCount, 1);
}

// The solved display takes no callback, so showing a finished row again cannot report a second
// solution.
TEST_F(CommonMechanism, ASolvedStepperRowShowsWholeAndInert) {
    build([&](rt::Clip& clip, int frame) {
        if (frame == 1) game::showStepperRowSolved(clip, kRow);
    });
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(piece(k).currentFrame(), 1);
        EXPECT_TRUE(piece(k).filters.empty());
        EXPECT_FALSE(piece(k).buttonMode);
    }
}

// ---- Multi-use tool ----

const game::MultiUseTool kTool{game::Item::Penknife, {&MyVar::penknife_hitted, &MyVar::penknife_hitted1, &MyVar::penknife_hitted2}};

// Frame 1 arms one spot per use; frame 4 ends a use.
struct ToolCase {
    const char* name;
    // Names of the spots in the order they are tapped; the position of an entry decides which use
    // counts as the last.
    std::vector<const char*> order;
};

// Adds the parameter to the shared fixture, so each order runs as a test of its own on a freshly
// built game.
class ToolUses : public CommonMechanism, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolUses, TheToolStaysUntilItsLastUseInAnyOrder) {
    build([&](rt::Clip& clip, int frame) {
        if (frame == 1) {
            // Each spot is tied to its own flag from the tool's list. The tool can then tell that
            // all its uses are done from the flags alone, whatever order they were set in.
            game::armToolSpot(clip, "w1", kTool, &MyVar::penknife_hitted);
            game::armToolSpot(clip, "w2", kTool, &MyVar::penknife_hitted1);
            game::armToolSpot(clip, "dd", kTool, &MyVar::penknife_hitted2);
        }
        if (frame == 4) game::endToolUse(clip, kTool);
    });
    // The list of held item ids. Item 1 is there to show that spending the tool leaves the rest of
    // the bar as it was.
    ads().fields.array = {35, 1};
    const auto& order = GetParam().order;
    for (std::size_t use = 0; use < order.size(); ++use) {
        const bool last = use + 1 == order.size();
        // Needed on every round, since ending a use leaves the tool unselected and an unselected
        // tool does nothing at a spot.
        select(35);
        tap(*host().child(order[use]));
        EXPECT_FALSE(barItem(35).visible) << "hidden while the use animates";
        EXPECT_EQ(host().currentFrame(), 2);
        // The id leaves the list at the tap of the last use, not when its animation ends. With
        // three spots the list is {35, 1} after the first and second taps and {1} after the third.
        EXPECT_EQ(ads().fields.array, last ? game::IntList{1} : (game::IntList{35, 1})) << "use " << use + 1;
        // The tap left the clip playing on frame 2, so two ticks bring it through 3 to 4, where
        // the handler ends the use.
        game->stage().runTicks(2);
        EXPECT_EQ(host().currentFrame(), 4);
        // This holds after the last use as well: the item's clip is shown again even though its id
        // has left the list, so the list and not the clip tells what the player holds.
        EXPECT_TRUE(barItem(35).visible);
        EXPECT_FALSE(ads().inventory.isSelected(35)) << "back and unselected";
        EXPECT_TRUE(ads().screen.root().mouseEnabled);
        // Goes back to frame 1, where the handler arms the spots for the next use.
        host().gotoAndStop(1);
        host().gotoAndStop(1);
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Orders, ToolUses,
                         ::testing::Values(ToolCase{"InOrder", {"w1", "w2", "dd"}}, ToolCase{"Reversed", {"dd", "w2", "w1"}},
                                           ToolCase{"MiddleLast", {"w1", "dd", "w2"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first tap comes with nothing selected and the second with item 1 selected. Both must leave
// the flag, the tool and the frame alone, although the tool is in the bar the whole time.
TEST_F(CommonMechanism, ToolSpotIgnoresAnotherItemAndNone) {
    build([&](rt::Clip& clip, int frame) {
        if (frame == 1) game::armToolSpot(clip, "w1", kTool, &MyVar::penknife_hitted);
    });
    ads().fields.array = {35, 1};
    tap(*host().child("w1"));
    select(1);
    tap(*host().child("w1"));
    EXPECT_FALSE(ads().vars.penknife_hitted);
    EXPECT_TRUE(barItem(35).visible);
    EXPECT_EQ(host().currentFrame(), 1);
}

// ---- Way in by progress ----

// Frame 2 is the main view (w1 leads in), frames 3 to 5 inner screens.
void wayInFrames(rt::Clip& clip, int frame) {
    if (frame == 2) {
        // Brings back the room's back button, which an inner screen hides. Without it the player
        // would return to a main view with no way out to the room.
        game::showMainView(clip);
        // The stages are listed furthest first and the first one whose flag is set wins, so with
        // both flags set the way leads to 5 and not to 4. The last argument, 3, is the screen used
        // when no flag is set. The function in the second entry runs when that entry is the one
        // taken.
        game::armWayIn(clip, "w1",
                       {{&MyVar::lions_used, 5}, {&MyVar::steps_used, 4, [&clip] { game::GameContext::of(clip).flags().chain_clicked = false; }}},
                       3);
    }
    if (frame >= 3) game::showInnerScreen(clip, "dd", 2);
}

struct WayInCase {
    const char* name;
    std::vector<bool MyVar::*> flags;
    // The frame expected after the tap on the way in.
    int screen;
};

class WayIn : public CommonMechanism, public ::testing::WithParamInterface<WayInCase> {};

TEST_P(WayIn, LeadsToTheFurthestScreenAndBack) {
    build(wayInFrames);
    for (auto flag : GetParam().flags) ads().vars.*flag = true;
    // Starts out true so that the entry function of screen 4, which clears it, leaves a visible
    // trace.
    ads().vars.chain_clicked = true;
    host().gotoAndStop(2);
    EXPECT_TRUE(backButton().visible);
    tap(*host().child("w1"));
    EXPECT_EQ(host().currentFrame(), GetParam().screen);
    EXPECT_FALSE(backButton().visible) << "the room's back button hides on an inner screen";
    // With both flags set the way leads to 5 and the value stays true, although the flag of screen
    // 4 is set too.
    EXPECT_EQ(ads().vars.chain_clicked, GetParam().screen != 4) << "entering runs only for its screen";
    tap(*host().child("dd"));
    EXPECT_EQ(host().currentFrame(), 2);
    EXPECT_TRUE(backButton().visible);
}

INSTANTIATE_TEST_SUITE_P(Progress, WayIn,
                         ::testing::Values(WayInCase{"Nothing", {}, 3}, WayInCase{"FirstStage", {&MyVar::steps_used}, 4},
                                           WayInCase{"FurthestWins", {&MyVar::steps_used, &MyVar::lions_used}, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The back spot stays on screen from frame 3 to frame 4; on frame 4 it
// leads one screen back, to frame 3, not to the main view.
TEST_F(CommonMechanism, ABackSpotThatStaysLeadsWhereItsLatestScreenSays) {
    build([](rt::Clip& clip, int frame) {
        if (frame == 3) game::showInnerScreen(clip, "dd", 2);
        if (frame == 4) game::showInnerScreen(clip, "dd", 3);
    });
    // Passing through frame 3 first gives the spot the target 2, and frame 4 must then replace it
    // with 3. Going straight to 4 would not test the replacement.
    host().gotoAndStop(3);
    host().gotoAndStop(4);
    tap(*host().child("dd"));
    EXPECT_EQ(host().currentFrame(), 3);
    // Coming back to frame 3 ran its handler again and gave the spot the target 2, so the same
    // spot now leads to the main view.
    tap(*host().child("dd"));
    EXPECT_EQ(host().currentFrame(), 2);
}

}  // namespace
