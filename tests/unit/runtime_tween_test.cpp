// Tweens: easing, overshoot, values passed on the way, override, completion;
// and the pixel overlap test.

#include <type_traits>

#include <gtest/gtest.h>

#include "runtime/hit_test.h"
#include "runtime_fixture.h"

using namespace testing_rt;

namespace {

// A tween's handle and a timer's are different kinds: neither stops the other.
static_assert(!std::is_convertible_v<rt::TweenId, rt::TimerId> && !std::is_convertible_v<rt::TimerId, rt::TweenId>);
// The conversion check above would miss a function that takes a plain number both handles convert
// to, so the calls themselves are tested too. Taking these addresses needs each function to have a
// single overload.
static_assert(!std::is_invocable_v<decltype(&rt::Stage::cancelTimer), rt::Stage&, rt::TweenId>);
static_assert(!std::is_invocable_v<decltype(&rt::Stage::killTween), rt::Stage&, rt::TimerId>);
static_assert(!std::is_invocable_v<decltype(&rt::Clip::cancel), rt::Clip&, rt::TweenId>);

struct TweenFixture : StageFixture {
    TweenFixture() {
        symbol("R", 1);
        onFrame("R", 1, [](Logged& r) { r.stop(); });
        start("R");
    }
};

// 500 ms is exactly tick 15 of 30, so the eased value is 100 * 0.75 = 75. Running on to 1100
// passes the end at 1000 and would show a second completion.
TEST(Tween, DefaultEasingIsQuadraticOutAndCompletesOnce) {
    TweenFixture f;
    int done = 0;
    f.stage->tween(f.root(), {1.0, {{rt::Prop::X, 100}}, rt::Ease::QuadOut, [&] { ++done; }});
    f.stage->advanceTo(500);
    EXPECT_NEAR(f.root().x, 75, 0.5);  // 1 - (1 - 0.5)^2
    f.stage->advanceTo(1100);
    EXPECT_FLOAT_EQ(f.root().x, 100);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(f.stage->tweening(f.root()));
}

// The tween lasts six ticks and the loop runs seven, so the last one sees the settled value. The
// travel is only 0.3, so a peak above 1.02 means overshooting by about 7% of it.
TEST(Tween, BackOutOvershootsThenSettles) {
    TweenFixture f;
    f.root().scaleX = 0.7f;
    f.stage->tween(f.root(), {0.2, {{rt::Prop::ScaleX, 1}}, rt::Ease::BackOut});
    float highest = 0;
    for (int i = 0; i < 7; ++i) {
        f.stage->runTicks(1);
        highest = std::max(highest, f.root().scaleX);
    }
    EXPECT_GT(highest, 1.02f);
    EXPECT_FLOAT_EQ(f.root().scaleX, 1);
}

// With one value on the way and linear easing, that value is reached at half time. Prop::Scale has
// to drive both axes.
TEST(Tween, PassesThroughIntermediateValues) {
    TweenFixture f;
    f.stage->tween(f.root(), {1.0, {{rt::Prop::Scale, 1, {0.5}}}, rt::Ease::Linear});
    f.stage->advanceTo(500);
    EXPECT_NEAR(f.root().scaleX, 0.5, 0.02);
    EXPECT_NEAR(f.root().scaleY, 0.5, 0.02);
    f.stage->advanceTo(1000);
    EXPECT_FLOAT_EQ(f.root().scaleX, 1);
}

// The new tween starts at 500 and ends at 1000, just when the old one would have. Had the old one
// kept X, it would pull x towards 100 or log "old".
TEST(Tween, NewTweenOfAPropertyTakesItOverWithoutTheOldCompletion) {
    TweenFixture f;
    std::vector<std::string> done;
    f.stage->tween(f.root(), {1.0, {{rt::Prop::X, 100}}, rt::Ease::Linear, [&] { done.push_back("old"); }});
    f.stage->advanceTo(500);
    f.stage->tween(f.root(), {0.5, {{rt::Prop::X, -100}}, rt::Ease::Linear, [&] { done.push_back("new"); }});
    f.stage->advanceTo(2000);
    EXPECT_FLOAT_EQ(f.root().x, -100);
    EXPECT_EQ(done, (std::vector<std::string>{"new"}));
}

// The second tween takes over X and ends at 500. The first must still bring alpha to 0 at 1000
// without writing its own X of 100 over the 10.
TEST(Tween, UntouchedPropertiesOfTheOldTweenRunOn) {
    TweenFixture f;
    f.stage->tween(f.root(), {1.0, {{rt::Prop::X, 100}, {rt::Prop::Alpha, 0}}, rt::Ease::Linear});
    f.stage->tween(f.root(), {0.5, {{rt::Prop::X, 10}}, rt::Ease::Linear});
    f.stage->advanceTo(1000);
    EXPECT_FLOAT_EQ(f.root().x, 10);
    EXPECT_FLOAT_EQ(f.root().alpha, 0);
}

// "a" fills the side where y >= x and "b" the side where y <= x - 10. Their bounding boxes share x
// 10..100, yet a diagonal gap 10 wide keeps the shapes apart.
TEST(Overlap, BoxesThatOverlapWithoutCommonPixelsDoNotOverlap) {
    StageFixture f;
    rt::Shape lowerLeft;
    lowerLeft.kind = rt::ShapeKind::Polygon;
    lowerLeft.points = {{0, 0}, {0, 100}, {100, 100}};
    lowerLeft.fill = rt::Color{};
    lowerLeft.frames = {1, 1};
    rt::Shape upperRight = lowerLeft;
    upperRight.points = {{10, 0}, {100, 0}, {100, 90}};
    f.symbol("A", 1, false).shapes = {lowerLeft};
    f.symbol("B", 1, false).shapes = {upperRight};
    f.symbol("R", 1).placements = {place("a", "A", 1, 1, 1), place("b", "B", 1, 1, 2)};
    f.start("R");
    rt::Clip& a = *f.root().child("a");
    rt::Clip& b = *f.root().child("b");
    EXPECT_FALSE(rt::pixelsOverlap(a, b));
    // Moving "b" left by 20 turns its edge into y <= x + 10, which crosses the other triangle in a
    // band 10 wide.
    b.x = -20;
    EXPECT_TRUE(rt::pixelsOverlap(a, b));
}

}  // namespace
