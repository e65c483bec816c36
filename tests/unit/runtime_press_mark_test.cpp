// The pressed look: a ring on the pressed button while the pointer is down
// on it and over it, gone on release, on leaving and with the button.

#include <gtest/gtest.h>

#include "runtime/hit_test.h"
#include "runtime/press_mark.h"
#include "runtime_fixture.h"

using namespace testing_rt;

namespace {

// Root "R" with "panel" (0..100) holding "button" (20..40, a child "face" on it).
struct ButtonFixture : StageFixture {
    ButtonFixture() {
        symbol("Face", 1);
        auto& button = symbol("Button", 1);
        button.shapes = {box(0, 0, 20, 20)};
        button.placements = {place("face", "Face", 1, 1, 1, 5, 5)};
        auto& panel = symbol("Panel", 1);
        panel.shapes = {box(0, 0, 100, 100)};
        panel.placements = {place("button", "Button", 1, 1, 1, 20, 20)};
        auto& r = symbol("R", 2);
        r.shapes = {box(0, 0, 960, 640)};
        r.placements = {place("panel", "Panel", 1, 1, 1)};
        onFrame("R", 1, [](Logged& c) { c.stop(); });
        start("R");
        button_().arm(rt::PointerEvent::Click, "click", [this](const rt::PointerInfo&) { ++clicks; });
    }
    rt::Clip& panel() { return *root().child("panel"); }
    rt::Clip& button_() { return *panel().child("button"); }
    rt::Clip* mark() { return button_().child(rt::PressMark::kName); }
    int clicks = 0;
};

TEST(PressMark, ShowsWhileDownAndGoesOnReleaseInside) {
    ButtonFixture f;
    f.stage->pointerDown(30, 30);
    EXPECT_EQ(f.stage->pressedButton(), &f.button_());
    ASSERT_NE(f.mark(), nullptr);
    EXPECT_FALSE(f.mark()->bitmaps.empty());
    f.stage->pointerUp(30, 30);
    EXPECT_EQ(f.stage->pressedButton(), nullptr);
    EXPECT_EQ(f.mark(), nullptr);
    EXPECT_EQ(f.clicks, 1);
}

TEST(PressMark, LeavesWithThePointerAndComesBackWhileStillDown) {
    ButtonFixture f;
    f.stage->pointerDown(30, 30);
    f.stage->pointerMove(70, 70);  // on the panel, off the button
    EXPECT_EQ(f.stage->pressedButton(), nullptr);
    EXPECT_EQ(f.mark(), nullptr);
    f.stage->pointerMove(27, 27);  // on the button's child: still the button
    EXPECT_EQ(f.stage->pressedButton(), &f.button_());
    f.stage->pointerMove(500, 500);
    f.stage->pointerUp(500, 500);  // released outside: no click, no ring
    EXPECT_EQ(f.stage->pressedButton(), nullptr);
    EXPECT_EQ(f.mark(), nullptr);
    EXPECT_EQ(f.clicks, 0);
    f.stage->pointerMove(30, 30);  // over the button again, but not down
    EXPECT_EQ(f.mark(), nullptr);
}

TEST(PressMark, GoesWithAButtonDiscardedWhilePressed) {
    ButtonFixture f;
    f.stage->pointerDown(30, 30);
    std::weak_ptr<rt::Clip> mark = f.mark()->weak_from_this();
    f.root().removeChild(&f.panel());
    EXPECT_EQ(f.stage->pressedButton(), nullptr);
    EXPECT_TRUE(mark.expired());
    f.stage->pointerMove(31, 31);
    f.stage->pointerUp(31, 31);
    EXPECT_EQ(f.clicks, 0);
}

TEST(PressMark, OnlyClipsWithTheHandCursorShowIt) {
    ButtonFixture f;
    f.stage->pointerDown(70, 70);  // the panel: no hand cursor
    EXPECT_EQ(f.stage->pressedButton(), nullptr);
    EXPECT_EQ(f.panel().child(rt::PressMark::kName), nullptr);
    f.stage->pointerUp(70, 70);

    // A press that disarms its button (a pick-up) leaves no ring behind.
    f.button_().arm(rt::PointerEvent::Press, "take", [&f](const rt::PointerInfo&) {
        f.button_().disarm(rt::PointerEvent::Press, "take");
    });
    f.stage->pointerDown(30, 30);
    EXPECT_EQ(f.mark(), nullptr);
    f.stage->pointerUp(30, 30);
}

TEST(PressMark, TakesNoInputAndAddsNothingToTheButtonsArea) {
    ButtonFixture f;
    const rt::Box before = rt::stageBounds(f.button_());
    f.stage->pointerDown(22, 22);
    const rt::Box during = rt::stageBounds(f.button_());
    EXPECT_EQ(rt::pointerTarget(f.root(), {22, 22})->name(), "button");
    EXPECT_FALSE(rt::drawnAt(f.button_(), {19, 19}));  // inside the ring's picture, outside the button
    EXPECT_EQ(before.left, during.left);
    EXPECT_EQ(before.right, during.right);
    f.stage->pointerUp(22, 22);
}

}  // namespace
