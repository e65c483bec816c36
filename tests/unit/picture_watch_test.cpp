// The picture watch finds every change a renderer would draw differently,
// and the region it gives covers the clip where it was and where it is.

#include <gtest/gtest.h>

#include "runtime/hit_test.h"
#include "runtime/picture_watch.h"
#include "runtime_fixture.h"

using namespace testing_rt;

namespace {

// A stage with two clips of the same two-frame symbol, placed far enough apart that a region
// around one need not cover the other. The frames hold different shapes, so going to frame 2 can
// change the bounds as well as the picture. The look that ends the constructor takes the starting
// picture as known; without it a test's first look would come back whole and say nothing about
// regions.
struct WatchedStage : StageFixture {
    WatchedStage() {
        rt::Symbol& two = symbol("Two", 2, false);
        two.shapes[0].frames = {1, 1};
        rt::Shape wide = box(0, 0, 40, 10);
        wide.frames = {2, 2};
        two.shapes.push_back(wide);
        rt::Symbol& r = symbol("R", 1);
        r.placements.push_back(at("a", "Two", 100, 100, 1));
        r.placements.push_back(at("b", "Two", 300, 200, 2));
        start("R");
        watch.look(root());
    }
    rt::Clip& a() { return root().requireChild("a"); }
    rt::Clip& b() { return root().requireChild("b"); }

    rt::PictureWatch watch;
};

// One region must hold the whole box by itself: two that cover half each give false, and so does
// an empty list.
bool covers(const std::vector<rt::Box>& regions, const rt::Box& box) {
    for (const rt::Box& r : regions)
        if (r.left <= box.left && r.top <= box.top && r.right >= box.right && r.bottom >= box.bottom) return true;
    return false;
}

// In "moved", a goes 30 to the right, and the regions must cover its old box as well as the new
// one, or a redraw would leave the old image standing.
TEST(PictureWatch, EveryDrawnChangeIsFoundAndItsRegionCoversBeforeAndAfter) {
    struct Case {
        const char* what;
        std::function<void(WatchedStage&)> change;
        // False where the change carries b along, as moving the root does.
        bool otherStays = true;
    };
    const Case cases[] = {
        {"moved", [](WatchedStage& f) { f.a().x += 30; }},
        {"scaled", [](WatchedStage& f) { f.a().scaleX = 2; }},
        {"turned", [](WatchedStage& f) { f.a().rotation = 45; }},
        {"fainter", [](WatchedStage& f) { f.a().alpha = 0.5f; }},
        {"brightened", [](WatchedStage& f) { f.a().brightness = 0.5f; }},
        {"glowing", [](WatchedStage& f) { f.a().filters.push_back(rt::Filter::glow({255, 0, 0, 255})); }},
        {"on another frame", [](WatchedStage& f) { f.a().gotoAndStop(2); }},
        {"its parent moved", [](WatchedStage& f) { f.root().y += 5; }, false},
    };
    for (const Case& c : cases) {
        WatchedStage f;
        rt::Box before = rt::stageBounds(f.a());
        c.change(f);
        rt::Box after = rt::stageBounds(f.a());
        rt::PictureChange change = f.watch.look(f.root());
        ASSERT_FALSE(change.none()) << c.what;
        EXPECT_FALSE(change.whole) << c.what;
        EXPECT_TRUE(covers(change.regions, before)) << c.what;
        EXPECT_TRUE(covers(change.regions, after)) << c.what;
        if (c.otherStays) {
            EXPECT_FALSE(covers(change.regions, rt::stageBounds(f.b()))) << c.what << ": the other clip stays";
        }
        // A look also takes what it saw as the new known picture, so a second one with nothing
        // altered in between is empty.
        EXPECT_TRUE(f.watch.look(f.root()).none()) << c.what << ": seen once";
    }
}

TEST(PictureWatch, HiddenRemovedAndReorderedClipsAreDrawnAgainWhereTheyWere) {
    struct Case {
        const char* what;
        std::function<void(WatchedStage&)> change;
    };
    const Case cases[] = {
        {"hidden", [](WatchedStage& f) { f.a().visible = false; }},
        {"transparent", [](WatchedStage& f) { f.a().alpha = 0; }},
        {"removed", [](WatchedStage& f) { f.root().removeChild(&f.a()); }},
        {"raised above the other", [](WatchedStage& f) { f.root().raiseToTop(&f.a()); }},
    };
    for (const Case& c : cases) {
        WatchedStage f;
        // Measured before the change, because a removed clip can no longer be found through f.a().
        rt::Box before = rt::stageBounds(f.a());
        c.change(f);
        rt::PictureChange change = f.watch.look(f.root());
        EXPECT_TRUE(covers(change.regions, before)) << c.what;
    }
}

// The clips are drawn root, a, b: what changed first in that order is told,
// and whether all drawn before a clip stayed as it was.
TEST(PictureWatch, TellsTheFirstAndLastChangeInDrawingOrder) {
    struct Case {
        const char* what;
        std::function<void(WatchedStage&)> change;
        const char* first;  // null: nothing changed; "": the root
        bool stillBeforeA, stillBeforeB;
        const char* last;  // null: no clip changed itself
        bool stillAfterA, stillAfterB;
    };
    // Hiding is told by what is still drawn: with a hidden, the first change is b, the clip after
    // the gap. With b hidden nothing follows it, so both names are null although three of the
    // flags are false; a null first does not by itself mean an unchanged picture. "a and b moved"
    // alters b before a, yet a is first, since drawing order decides and not the order of the
    // changes.
    const Case cases[] = {
        {"nothing", [](WatchedStage&) {}, nullptr, true, true, nullptr, true, true},
        {"b moved", [](WatchedStage& f) { f.b().x += 5; }, "b", true, true, "b", false, true},
        {"a moved", [](WatchedStage& f) { f.a().x += 5; }, "a", true, false, "a", true, true},
        {"a and b moved", [](WatchedStage& f) { f.b().x += 5, f.a().x += 5; }, "a", true, false, "b", false, true},
        {"a hidden", [](WatchedStage& f) { f.a().visible = false; }, "b", false, false, nullptr, false, true},
        {"b hidden", [](WatchedStage& f) { f.b().visible = false; }, nullptr, true, false, nullptr, false, false},
        {"the root moved", [](WatchedStage& f) { f.root().x += 5; }, "", false, false, "b", false, true},
        {"a removed", [](WatchedStage& f) { f.root().removeChild(&f.a()); }, "", true, false, nullptr, true, false},
        // A clip that only came tells of itself where it is drawn: what lies before it stays kept.
        {"c came on top", [](WatchedStage& f) { f.root().addChild(f.stage->instantiate("Two", "c")); }, "c", true, true,
         "c", false, false},
        {"c came between a and b",
         [](WatchedStage& f) { f.root().setChildIndex(f.root().addChild(f.stage->instantiate("Two", "c")), 1); }, "c",
         true, false, "c", false, true},
        {"a raised above b", [](WatchedStage& f) { f.root().raiseToTop(&f.a()); }, "", false, false, nullptr, false,
         false},
    };
    for (const Case& c : cases) {
        WatchedStage f;
        std::shared_ptr<rt::Clip> a = f.a().shared_from_this();  // alive after its removal
        rt::Clip& b = f.b();
        c.change(f);
        // The questions below are answered from this latest look, so its returned regions can be
        // dropped.
        f.watch.look(f.root());
        const rt::Clip* first = f.watch.firstChanged();
        // An empty string in the table stands for the root and is swapped for its real name here,
        // so that one comparison serves every row.
        const std::string expected = !c.first ? "none" : !*c.first ? f.root().name() : c.first;
        EXPECT_EQ(first ? first->name() : "none", expected) << c.what;
        const rt::Clip* last = f.watch.lastChanged();
        EXPECT_EQ(last ? last->name() : "none", c.last ? c.last : "none") << c.what;
        // Once removed, a has no parent, and its two flags in that row are not checked. No row
        // removes b, so b is checked each time.
        if (a->parent()) {
            EXPECT_EQ(f.watch.unchangedBefore(*a), c.stillBeforeA) << c.what;
            EXPECT_EQ(f.watch.unchangedAfter(*a), c.stillAfterA) << c.what;
        }
        EXPECT_EQ(f.watch.unchangedBefore(b), c.stillBeforeB) << c.what;
        EXPECT_EQ(f.watch.unchangedAfter(b), c.stillAfterB) << c.what;
    }
    WatchedStage f;
    // With the known picture dropped, the next look is whole, and clips that never moved no longer
    // count as unchanged.
    f.watch.forget();
    f.watch.look(f.root());
    EXPECT_FALSE(f.watch.unchangedBefore(f.b())) << "a whole look tells nothing was kept";
    EXPECT_FALSE(f.watch.unchangedAfter(f.a())) << "a whole look tells nothing was kept";
}

TEST(PictureWatch, AFirstLookAndALookAfterForgettingAreWhole) {
    WatchedStage f;
    // The fixture has already looked once, so this look has a picture to compare with and finds
    // nothing.
    EXPECT_TRUE(f.watch.look(f.root()).none());
    f.watch.forget();
    EXPECT_TRUE(f.watch.look(f.root()).whole);
    rt::PictureWatch fresh;
    EXPECT_TRUE(fresh.look(f.root()).whole);
}

}  // namespace
