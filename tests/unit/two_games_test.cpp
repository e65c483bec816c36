// Two copies of the game on one store: the first holds it; the second says
// so, plays on without saving and leaves every file of the first alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/common/file_record.h"
#include "platform/common/temp_folder.h"
#include "program_run.h"

namespace {

using namespace std::chrono_literals;
using testing_program::RunningProgram;
using testing_program::runProgram;

// A script fed line by line while the program runs, through a FIFO.
class FedScript {
public:
    explicit FedScript(const std::filesystem::path& path) : path_(path) { ::mkfifo(path.c_str(), 0600); }
    ~FedScript() { close(); }
    // Opens the writing end; the program must be started on the FIFO first.
    void open() { fd_ = ::open(path_.c_str(), O_WRONLY); }
    void feed(const std::string& lines) {
        const ssize_t written = ::write(fd_, lines.data(), lines.size());
        EXPECT_EQ(written, ssize_t(lines.size()));
    }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

TEST(TwoGames, TheSecondCopyOnAStoreInUsePlaysWithoutSavingAndTheFirstKeepsItsGame) {
    platform::TempFolder scratch;
    const std::string store = (scratch.path() / "store").string();
    FedScript first(scratch.path() / "first.script");
    RunningProgram firstCopy({"--headless", "--store", store, "--script", (scratch.path() / "first.script").string()});
    first.open();
    first.feed("new-game\nset flag stone_taken true\ndeactivate\nprint store stone_taken\n");
    ASSERT_TRUE(firstCopy.waitForOutput("store stone_taken = true", 30s));

    std::ofstream(scratch.path() / "second.script")
        << "expect store stone_taken == true\n"  // it reads the saved game as it is
           "new-game\nset flag horse_solved true\ndeactivate\n"
           "expect store horse_solved == false\nexpect store stone_taken == true\n";
    const auto second = runProgram({"--headless", "--store", store, "--script", (scratch.path() / "second.script").string()}, 30s);
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("sixrooms: \"" + store + "/tarnix.json\" is in use by another running copy of the game"),
              std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("3 passed, 0 failed"), std::string::npos) << second.output;
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 2) << "one line, then the tally";

    first.feed("activate\nset flag wheel_taken true\ndeactivate\nprint store wheel_taken\n");
    first.close();
    const auto firstRun = firstCopy.finish(30s);
    EXPECT_EQ(firstRun.status, 0) << firstRun.output;
    EXPECT_NE(firstRun.output.find("store wheel_taken = true"), std::string::npos) << firstRun.output;

    const auto saved = platform::FileRecord::peek(store, "tarnix");
    EXPECT_EQ(saved.value("stone_taken", false), true);
    EXPECT_EQ(saved.value("wheel_taken", false), true);
    EXPECT_EQ(saved.value("horse_solved", false), false) << "the second copy wrote nothing";

    const auto third = runProgram({"--headless", "--store", store, "--script", (scratch.path() / "second.script").string()}, 30s);
    EXPECT_EQ(third.output.find("in use"), std::string::npos) << "free again once the first has gone: " << third.output;
}

}  // namespace
