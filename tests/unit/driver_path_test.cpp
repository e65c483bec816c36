/*
 * Checks how script paths lead to clips on the sample stage, and how the driver explains a clip
 * that cannot be found or seen. A path is taken segment by segment: a child name, a dot, two dots
 * for the parent, or @ with a symbol name to search for. A well-formed path that leads nowhere
 * returns a problem text, while a malformed one throws ScriptError.
 */
#include <gtest/gtest.h>

#include "driver/script_error.h"
#include "driver/shown.h"
#include "driver_fixture.h"

namespace {

using testing_driver::DriverFixture;

// The clip's instance names from the root down, "." for the root.
std::string namesOf(const rt::Clip* c) {
    if (!c) return "(none)";
    std::string path;
    // Names are put in front while climbing: deep, inner/deep, panel/inner/deep. The clip without
    // a parent adds nothing, which is why the root ends up as an empty path and is written as a
    // dot.
    for (; c->parent(); c = c->parent()) path = c->name() + (path.empty() ? "" : "/" + path);
    return path.empty() ? "." : path;
}

struct PathCase {
    const char* path;
    const char* found;  // names from the root, "(none)" when nothing is found
};

// Segments chain from left to right: @SampleDot/../../okBtn finds a dot inside panel/inner, climbs
// to inner, then to panel, and goes down to okBtn. Climbing above the root finds nothing.
const PathCase kPaths[] = {
    {".", "."},
    {"panel", "panel"},
    {"panel/inner/deep", "panel/inner/deep"},
    {"panel/title", "panel/title"},
    {"./panel/./okBtn", "panel/okBtn"},
    {"@Ads", "."},
    {"@SampleButton", "panel/okBtn"},          // the first in the walk, not the hidden one
    {"@SampleHolder", "panel/inner"},
    {"@SampleHolder/again", "panel/inner/again"},
    {"shelf/@SampleDot", "shelf/deep"},        // searched only below shelf
    {"@SampleDot/..", "panel/inner"},
    {"@SampleDot/../../okBtn", "panel/okBtn"},
    {"panel/inner/..", "panel"},
    {"nope", "(none)"},
    {"panel/nope", "(none)"},
    {"..", "(none)"},
    {"@NoSuchSymbol", "(none)"},
    {"shelf/@SampleButton", "(none)"},
};

TEST(DriverPaths, ResolveTable) {
    DriverFixture f;
    for (const PathCase& c : kPaths) {
        driver::ClipLookup lookup = driver::findClip(f.game.stage().root(), c.path);
        EXPECT_EQ(namesOf(lookup.clip), c.found) << c.path;
        // A lookup gives either a clip or a problem, never both and never neither.
        EXPECT_EQ(lookup.problem.empty(), lookup.clip != nullptr) << c.path;
    }
}

TEST(DriverPaths, ProblemNamesTheSegmentAtFault) {
    DriverFixture f;
    EXPECT_EQ(driver::findClip(f.game.stage().root(), "panel/inner/nope").problem,
              "nothing at panel/inner/nope: no child nope in panel/inner");
    EXPECT_EQ(driver::findClip(f.game.stage().root(), "@Nope").problem,
              "nothing at @Nope: no clip of symbol Nope in .");
}

TEST(DriverPaths, MalformedPathsAreScriptErrors) {
    DriverFixture f;
    // All five contain an empty segment or an @ without a symbol name.
    for (const char* bad : {"", "panel//okBtn", "panel/", "/panel", "@"})
        EXPECT_THROW(driver::findClip(f.game.stage().root(), bad), driver::ScriptError) << bad;
}

TEST(DriverPaths, ShownNeedsEveryAncestorVisibleAndTheDisplay) {
    DriverFixture f;
    EXPECT_TRUE(driver::isShown(f.clip("panel/inner/deep")));
    EXPECT_FALSE(driver::isShown(f.clip("hiddenBtn")));
    EXPECT_EQ(driver::whyNotShown(f.clip("shelf/deep")), "its ancestor shelf (SampleHolder) is hidden");

    rt::Clip& panel = f.clip("panel");
    // Holds the clip alive after removeChild, so that whyNotShown can still be asked about it.
    rt::ClipPtr keep = f.clip("panel/okBtn").shared_from_this();
    panel.removeChild(keep.get());
    EXPECT_EQ(driver::whyNotShown(*keep), "it is not on the display");
}

}  // namespace
