// SIGTERM ends the driver at any time: in a long wait or a long random run
// it leaves the game as a player would (it saves) and exits with 143; while
// it waits for its next line on a FIFO it ends at once, the progress of the
// lines before already saved.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/common/file_record.h"
#include "platform/common/temp_folder.h"
#include "program_run.h"

namespace {

using namespace std::chrono_literals;
using testing_program::RunningProgram;

TEST(Termination, ALongWaitEndsLeavingTheGameSaved) {
    platform::TempFolder scratch;
    const auto store = scratch.path() / "store";
    std::ofstream(scratch.path() / "long.script")
        << "new-game\nset flag stone_taken true\nprint flag stone_taken\nrepeat 1000 wait 3600000\n";
    RunningProgram program({"--headless", "--store", store.string(), "--script", (scratch.path() / "long.script").string()});
    ASSERT_TRUE(program.waitForOutput("flag stone_taken = true", 30s));
    std::this_thread::sleep_for(300ms);  // well into the next line
    program.sendSignal(SIGTERM);
    const auto run = program.finish(10s);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 143) << run.output;
    EXPECT_NE(run.output.find("ERROR 4: stopped by SIGTERM"), std::string::npos) << run.output;
    EXPECT_EQ(platform::FileRecord::peek(store, "tarnix").value("stone_taken", false), true);
}

TEST(Termination, AReadBlockedOnAFifoEndsAtOnce) {
    platform::TempFolder scratch;
    const auto store = scratch.path() / "store";
    const auto fifo = scratch.path() / "fed.script";
    ::mkfifo(fifo.c_str(), 0600);
    RunningProgram program({"--headless", "--store", store.string(), "--script", fifo.string()});
    const int feed = ::open(fifo.c_str(), O_WRONLY);
    const std::string lines = "new-game\nset flag stone_taken true\nwait 100\nprint flag stone_taken\n";
    ASSERT_EQ(::write(feed, lines.data(), lines.size()), ssize_t(lines.size()));
    ASSERT_TRUE(program.waitForOutput("flag stone_taken = true", 30s));
    std::this_thread::sleep_for(300ms);  // well into the next line
    program.sendSignal(SIGTERM);
    const auto run = program.finish(10s);
    ::close(feed);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.signal, SIGTERM) << run.output;
    EXPECT_EQ(platform::FileRecord::peek(store, "tarnix").value("stone_taken", false), true);
}

TEST(Termination, ALongRandomRunStopsWithItsStepsKept) {
    platform::TempFolder scratch;
    RunningProgram program({"--headless", "--monkey", "10000000", "--seed", "4"}, scratch.path().string());
    std::this_thread::sleep_for(1s);
    program.sendSignal(SIGTERM);
    const auto run = program.finish(10s);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 143) << run.output;
    EXPECT_NE(run.output.find("monkey: seed 4: stopped by SIGTERM before step "), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "sixrooms-monkey-4.script"));
}

}  // namespace
