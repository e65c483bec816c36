// In the window a fault in the art is written down once and play goes on;
// under the tests and the driver the same fault stops the run.

#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/sdl/fault_notes.h"
#include "runtime/art_fault.h"
#include "runtime_fixture.h"

namespace {

using testing_rt::StageFixture;

TEST(FaultNotes, AFaultIsNotedOnceAndPlayGoesOn) {
    StageFixture f;
    f.symbol("R", 1);
    f.start("R");
    int later = 0;
    f.root().every(10, [&] { f.root().requireChild("lever"); });
    f.root().after(25, [&] { ++later; });
    std::ostringstream log;
    desktop::FaultNotes notes(log);
    for (int frame = 0; frame < 4; ++frame) notes.run([&] { f.stage->advanceBy(10); });
    EXPECT_EQ(later, 1) << "timers after the fault still run";
    EXPECT_EQ(log.str(), "sixrooms: R at .: no child lever\n");
}

TEST(FaultNotes, OutsideTheWindowAFaultStopsTheRun) {
    StageFixture f;
    f.symbol("R", 1);
    f.start("R");
    f.root().after(10, [&] { f.root().gotoAndStop("nowhere"); });
    EXPECT_THROW(f.stage->advanceBy(20), rt::ArtFault);
}

TEST(FaultNotes, OtherFailuresPassThrough) {
    std::ostringstream log;
    desktop::FaultNotes notes(log);
    EXPECT_THROW(notes.run([] { throw std::runtime_error("disk full"); }), std::runtime_error);
    EXPECT_EQ(log.str(), "");
}

}  // namespace
