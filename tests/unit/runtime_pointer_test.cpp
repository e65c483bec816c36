// Pointer delivery: press, release, click, bubbling, the two switches and
// named handlers.

#include <gtest/gtest.h>

#include "runtime/hit_test.h"
#include "runtime_fixture.h"

using namespace testing_rt;

namespace {

// Root "R" with "panel" (0..100 square) holding "button" (its own 10x10 at 20,20).
struct PanelFixture : StageFixture {
    // Entries read "tag<target": the listener's tag, then the name of the clip that was hit.
    std::vector<std::string> got;
    // The panel's shape replaces the default square, while the button keeps its own and so covers
    // 20..30 of the panel. The root's large shape catches presses that miss the panel. The panel
    // is placed on both root frames, so a jump to frame 2 can create it again after it was
    // removed.
    PanelFixture() {
        symbol("Button", 1);
        auto& panel = symbol("Panel", 1);
        panel.shapes = {box(0, 0, 100, 100)};
        panel.placements = {place("button", "Button", 1, 1, 1, 20, 20)};
        auto& r = symbol("R", 2);
        r.shapes = {box(0, 0, 960, 640)};
        r.placements = {place("panel", "Panel", 1, 2, 1)};
        onFrame("R", 1, [](Logged& c) { c.stop(); });
        start("R");
    }
    // Both look the clip up by name on each call, so after the panel is recreated they return the
    // new instance. They dereference the result, so the clip must exist.
    rt::Clip& panel() { return *root().child("panel"); }
    rt::Clip& button() { return *panel().child("button"); }
    // Logs the event's target rather than `c`, which lets a test tell a bubbled event
    // ("panel<button") from a direct one ("panel<panel").
    void listen(rt::Clip& c, rt::PointerEvent e, const std::string& tag) {
        c.on(e, tag, [this, tag](const rt::PointerInfo& i) { got.push_back(tag + "<" + i.target->name()); });
    }
    void tap(float x, float y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
};

// (25, 25) lies in the button and reaches both listeners, innermost first. (60, 60) lies in the
// panel alone and adds one entry.
TEST(Pointer, ClickBubblesFromTargetToAncestors) {
    PanelFixture f;
    f.listen(f.button(), rt::PointerEvent::Click, "button");
    f.listen(f.panel(), rt::PointerEvent::Click, "panel");
    f.tap(25, 25);
    f.tap(60, 60);
    EXPECT_EQ(f.got, (std::vector<std::string>{"button<button", "panel<button", "panel<panel"}));
}

TEST(Pointer, ReleaseElsewhereOrOnARecreatedInstanceIsNoClick) {
    PanelFixture f;
    f.listen(f.button(), rt::PointerEvent::Click, "click");
    f.stage->pointerDown(25, 25);
    f.stage->pointerUp(60, 60);
    EXPECT_TRUE(f.got.empty());

    // The press lands on the old button and the release on its replacement at the same spot. The
    // same name and position must not make a click: press and release have to meet the same
    // instance.
    f.stage->pointerDown(25, 25);
    f.panel().gotoAndStop(1);  // no change: same instance
    f.root().removeChild(&f.panel());
    f.root().gotoAndStop(2);   // "panel" placed again: a new instance
    f.listen(f.button(), rt::PointerEvent::Click, "new");
    f.stage->pointerUp(25, 25);
    EXPECT_TRUE(f.got.empty());
}

struct SwitchCase {
    const char* what;
    bool panelSelf, panelChildren;
    const char* expectedTarget;  // of a press on the button's area, "" for none
};

class Switches : public ::testing::TestWithParam<SwitchCase> {};

// The listener sits on the root and learns the target from the bubbled event, so it also sees a
// press that falls through to the root itself.
TEST_P(Switches, DecideWhoReceivesThePress) {
    PanelFixture f;
    std::string target;
    f.root().on(rt::PointerEvent::Press, "any", [&](const rt::PointerInfo& i) { target = i.target->name(); });
    f.panel().mouseEnabled = GetParam().panelSelf;
    f.panel().mouseChildren = GetParam().panelChildren;
    f.stage->pointerDown(25, 25);
    EXPECT_EQ(target, GetParam().expectedTarget) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Switches,
    ::testing::Values(SwitchCase{"both on: the deepest clip", true, true, "button"},
                      SwitchCase{"children off: the panel takes its children's hits", true, false, "panel"},
                      SwitchCase{"self off: children still receive", false, true, "button"},
                      SwitchCase{"both off: transparent, the press reaches what lies beneath", false, false, "root"}));

// Switching both flags off at the root silences the whole tree, the button included. The stage's
// release handler is owned by a clip inside that tree but does not depend on a hit.
TEST(Pointer, LockedRootReceivesNothingButStageReleaseStillDoes) {
    PanelFixture f;
    f.listen(f.button(), rt::PointerEvent::Press, "press");
    f.listen(f.root(), rt::PointerEvent::Click, "click");
    f.stage->onRelease(f.panel(), "stage", [&](const rt::PointerInfo&) { f.got.push_back("stage"); });
    f.root().mouseEnabled = f.root().mouseChildren = false;
    f.tap(25, 25);
    EXPECT_EQ(f.got, (std::vector<std::string>{"stage"}));
}

// If the second on() added another handler, the first tap would count two runs; if off() failed
// during delivery, the second tap would add one.
TEST(Pointer, HandlersAreNamedOnceAndMayRemoveThemselves) {
    PanelFixture f;
    int runs = 0;
    auto once = [&](const rt::PointerInfo&) {
        ++runs;
        f.button().off(rt::PointerEvent::Press, "once");
    };
    f.button().on(rt::PointerEvent::Press, "once", once);
    f.button().on(rt::PointerEvent::Press, "once", once);  // no further effect
    f.tap(25, 25);
    f.tap(25, 25);
    EXPECT_EQ(runs, 1);
}

// Handlers of one clip run in the order they were added, so "first" gets to remove "second" while
// the press is still being delivered.
TEST(Pointer, HandlerRemovedByAnEarlierOneOfTheSameEventDoesNotRun) {
    PanelFixture f;
    f.button().on(rt::PointerEvent::Press, "first", [&](const rt::PointerInfo&) {
        f.got.push_back("first");
        f.button().off(rt::PointerEvent::Press, "second");
    });
    f.listen(f.button(), rt::PointerEvent::Press, "second");
    f.tap(25, 25);
    EXPECT_EQ(f.got, (std::vector<std::string>{"first"}));
}

// The four moves are outside, in, within and out again. The move from 25 to 26 stays on the button
// and must not report a second "over".
TEST(Pointer, OverAndOutFollowThePointer) {
    PanelFixture f;
    f.listen(f.button(), rt::PointerEvent::Over, "over");
    f.listen(f.button(), rt::PointerEvent::Out, "out");
    f.stage->pointerMove(60, 60);
    f.stage->pointerMove(25, 25);
    f.stage->pointerMove(26, 26);
    f.stage->pointerMove(60, 60);
    EXPECT_EQ(f.got, (std::vector<std::string>{"over<button", "out<button"}));
}

// The button turns about its origin at (20, 20), which takes its square from x 20..30 to x 10..20,
// with y still 20..30. (15, 25) hits it only when rotation is taken into account. Once it is
// hidden, the same point falls to the panel.
TEST(Pointer, HiddenAndRotatedClipsAreHitByWhatTheyDraw) {
    PanelFixture f;
    std::string target;
    f.root().on(rt::PointerEvent::Press, "any", [&](const rt::PointerInfo& i) { target = i.target->name(); });
    f.button().rotation = 90;  // the 10x10 square now covers x 10..20 of the panel
    f.stage->pointerDown(15, 25);
    EXPECT_EQ(target, "button");
    f.button().visible = false;
    f.stage->pointerDown(15, 25);
    EXPECT_EQ(target, "panel");
}

// A zero scale has no inverse, so a point cannot be mapped back into the clip's own space. One
// point is far away and the other is the button's origin; neither may count as a hit.
TEST(Pointer, ClipScaledToNothingIsHitNowhere) {
    PanelFixture f;
    std::string target;
    f.root().on(rt::PointerEvent::Press, "any", [&](const rt::PointerInfo& i) { target = i.target->name(); });
    f.button().scaleX = 0;
    for (rt::Point p : {rt::Point{500, 500}, rt::Point{20, 20}}) {
        f.stage->pointerDown(p.x, p.y);
        EXPECT_NE(target, "button") << "at " << p.x << "," << p.y;
    }
    EXPECT_FALSE(rt::drawnAt(f.button(), {20, 20}));
}

}  // namespace
