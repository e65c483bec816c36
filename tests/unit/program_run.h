#pragma once
// Runs the built program as a player or a test script would, with a time
// limit: its exit status and what it printed on both streams.

#include <chrono>
#include <string>
#include <vector>

namespace testing_program {

struct ProgramRun {
    int status = -1;       // exit status; -1 when it did not exit by itself
    int signal = 0;        // the signal that ended it, if one did
    bool timedOut = false;  // still running at the limit, and killed
    std::string output;    // standard output and standard error, interleaved
};

// Runs `sixrooms` with `args` in `folder` (empty: the build folder) and
// waits at most `limit`; SIXROOMS_ASSETS is set to the build's assets.
ProgramRun runProgram(const std::vector<std::string>& args, std::chrono::milliseconds limit,
                      const std::string& folder = "");

// A started program that runs on while the test does something else.
class RunningProgram {
public:
    RunningProgram(const std::vector<std::string>& args, const std::string& folder = "");
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Waits until its output holds `text`, at most `limit`; false when not.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds limit);
    void sendSignal(int signal);
    // Waits for it to end, at most `limit` (then kills it).
    ProgramRun finish(std::chrono::milliseconds limit);

private:
    void readAvailable(int timeoutMs);

    int pid_ = -1;
    int output_ = -1;
    ProgramRun run_;
};

}  // namespace testing_program
