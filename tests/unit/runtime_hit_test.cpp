// The hit test: which clip a tap at a stage point reaches.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "runtime/hit_test.h"
#include "runtime_fixture.h"

using namespace testing_rt;

namespace {

// A root that draws nothing, holding two overlapping squares ("below" at
// 0..100, "above" at 50..150, drawn later) and a "parent" square at
// 300..400 whose "child" covers 320..330.
struct OverlapFixture : StageFixture {
    // symbol() also binds a logging class to each name. Everything must be registered before
    // start("R"), which puts the root on the stage.
    OverlapFixture() {
        symbol("Square", 1).shapes = {box(0, 0, 100, 100)};
        symbol("Small", 1).shapes = {box(0, 0, 10, 10)};
        rt::Symbol& parent = symbol("Parent", 1);
        parent.shapes = {box(0, 0, 100, 100)};
        parent.placements = {at("child", "Small", 20, 20, 1)};
        rt::Symbol& r = symbol("R", 1);
        // symbol() gives each new symbol a 10 by 10 square, so clearing it leaves the root with no
        // art that could take a tap.
        r.shapes.clear();
        r.placements = {at("below", "Square", 0, 0, 1), at("above", "Square", 50, 50, 2),
                        at("parent", "Parent", 300, 0, 3)};
        start("R");
    }
    // "child" sits one level down and is looked up through "parent". The result is dereferenced
    // unchecked, so the name must be one placed above.
    rt::Clip& clip(const std::string& name) {
        if (name == "child") return *root().child("parent")->child("child");
        return *root().child(name);
    }
    std::string targetAt(float x, float y) {
        rt::Clip* hit = rt::pointerTarget(root(), {x, y});
        return hit ? hit->name() : "";
    }
};

// The change runs on the live stage after start, so it alters placed clips and not their symbols.
struct HitCase {
    const char* what;
    std::function<void(OverlapFixture&)> change;
    float x, y;
    const char* expected;  // "" for a tap that reaches nothing
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of HitCase.
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.what; }

// Fills the change slot of plain rows; calling an empty std::function would throw.
void none(OverlapFixture&) {}

// Point (75, 75) lies in both "below" (0..100) and "above" (50..150), while (25, 25) lies in
// "below" alone. The child starts at 300 + 20 = 320, so (325, 25) lies in both it and its parent,
// and (360, 60) only in the parent.
const HitCase kHitCases[] = {
    {"the topmost of two overlapping siblings", none, 75, 75, "above"},
    {"the lower sibling where only it is drawn", none, 25, 25, "below"},
    {"the child over its parent", none, 325, 25, "child"},
    {"the parent beside its child", none, 360, 60, "parent"},
    {"nothing where nothing is drawn", none, 800, 600, ""},
    {"a hidden top sibling passes it to the lower", [](OverlapFixture& f) { f.clip("above").visible = false; }, 75, 75,
     "below"},
    {"an unclickable top sibling passes it to the lower",
     [](OverlapFixture& f) { f.clip("above").mouseEnabled = false; }, 75, 75, "below"},
    {"a top sibling with both switches off passes it to the lower",
     [](OverlapFixture& f) { f.clip("above").mouseEnabled = f.clip("above").mouseChildren = false; }, 75, 75,
     "below"},
    {"a hidden child passes it to its parent", [](OverlapFixture& f) { f.clip("child").visible = false; }, 325, 25,
     "parent"},
    {"an unclickable child passes it to its parent", [](OverlapFixture& f) { f.clip("child").mouseEnabled = false; },
     325, 25, "parent"},
    {"a hidden parent hides its child too", [](OverlapFixture& f) { f.clip("parent").visible = false; }, 325, 25,
     ""},
    {"a raised lower sibling takes it", [](OverlapFixture& f) { f.root().raiseToTop(&f.clip("below")); }, 75, 75,
     "below"},
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

// Each row gets its own fixture, so a clip hidden by one row is visible again in the next.
TEST_P(HitTest, FindsTheClipATapReaches) {
    OverlapFixture f;
    GetParam().change(f);
    EXPECT_EQ(f.targetAt(GetParam().x, GetParam().y), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTest, ::testing::ValuesIn(kHitCases));

}  // namespace
