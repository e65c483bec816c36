// Script lines that once ran the driver out of stack, memory or time are now
// refused or kept short.

#include <gtest/gtest.h>

#include <string>

#include "driver/pointer_path.h"
#include "driver/tap_point.h"
#include "runtime/hit_test.h"
#include "driver_fixture.h"

namespace {

using testing_driver::DriverFixture;
using testing_driver::ScriptResult;

// Opens `depth` lists and closes them again, so a depth of 2 gives [[]] with an empty innermost
// list. Depth 64 is still accepted below, while 65 is refused.
std::string nestedList(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct RefusedLine {
    std::string line;
    const char* reason;
};

TEST(DriverLimits, LinesThatRanAwayAreScriptErrorsWithTheirLineNumber) {
    const RefusedLine refused[] = {
        {"expect frame . == " + nestedList(17500), "lists nest deeper than 64 levels"},
        {"set field backArray " + nestedList(65), "lists nest deeper than 64 levels"},
        {"move-to 100000000 0", "point 100000000 0 is far outside the stage"},
        {"press-at 0 -1e9", "far outside the stage"},
        {"tap-at 1921 0", "far outside the stage"},
    };
    for (const RefusedLine& bad : refused) {
        DriverFixture f;
        // The bad line is the second of three, so the report must start with ERROR 2. Failure
        // messages are cut to 200 characters because one case holds 35000 brackets.
        ScriptResult result = f.run("wait 10\n" + bad.line + "\nexpect frame . == 1\n");
        EXPECT_EQ(result.status, 2) << bad.reason;
        EXPECT_EQ(result.output.rfind("ERROR 2: ", 0), 0u) << result.output.substr(0, 200);
        EXPECT_NE(result.output.find(bad.reason), std::string::npos) << result.output.substr(0, 200);
    }
}

TEST(DriverLimits, ValuesAndPointsWithinTheLimitsAreTaken) {
    DriverFixture f;
    // The last values still taken: 64 levels and the points 1920 1280 and -960 -640. A frame
    // number is never equal to a list, so != holds and gives the one pass.
    ScriptResult result = f.run("expect frame . != " + nestedList(64) + "\npress-at 1920 1280\nmove-to -960 -640\nrelease\n");
    EXPECT_EQ(result.output, "1 passed, 0 failed\n");
}

TEST(DriverLimits, ALongTravelMakesABoundedNumberOfMoves) {
    // Steps of 4 pixels would need 25 million points here. The count stops at kMaxMoveSteps, yet
    // the last point must still be the target.
    const auto points = driver::movePoints({0, 0}, {1e8f, 0});
    EXPECT_EQ(points.size(), std::size_t(driver::kMaxMoveSteps));
    EXPECT_FLOAT_EQ(points.back().x, 1e8f);
    // 2880 across and 1920 down is about 3461.3 pixels; a quarter of that is 865.3, rounded up to
    // 866.
    EXPECT_EQ(driver::movePoints({-960, -640}, {1920, 1280}).size(), 866u) << "every 4 pixels within reach";
}

TEST(DriverLimits, TapPointOfAClipReachingFarPastTheStageLiesOnTheStage) {
    DriverFixture f;
    // The panel (100..300 by 100..200) with its holder parked far to the right.
    f.clip("panel/inner").x = 100000;
    const auto point = driver::tapPoint(f.clip("panel"));
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 300, 1.0);
    EXPECT_NEAR(point->y, 150, 1.0);
    EXPECT_TRUE(rt::drawnAt(f.clip("panel"), *point));
}

TEST(DriverLimits, AClipDrawingOnlyOffTheStageCannotBeTapped) {
    DriverFixture f;
    f.clip("gap").x = -5000;
    ScriptResult result = f.run("tap gap\n");
    EXPECT_EQ(result.output, "ERROR 1: cannot reach gap: it draws nothing on the stage\n");
}

}  // namespace
