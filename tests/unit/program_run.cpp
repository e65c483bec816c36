/*
 * Starts the built program in a child process with its output on a pipe, and collects that output
 * and the way it ended. Both waiting loops, waitForOutput and finish, keep reading the pipe, so a
 * program that prints a lot is not stuck on a full one. A positive pid_ means the child has not
 * been collected yet; finish resets it, after which signals and further calls to finish leave the
 * process alone. runProgram is the start and finish in one.
 */
#include "program_run.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_program {

namespace {

using Clock = std::chrono::steady_clock;

// Runs in the child and never returns. The pipe's own ends close at exec, but the copies made by
// dup2 stay open as the program's two output streams.
[[noreturn]] void execProgram(const std::vector<std::string>& args, const std::string& folder, int output) {
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    const int nothing = ::open("/dev/null", O_RDONLY);
    ::dup2(nothing, STDIN_FILENO);
    if (::chdir(folder.empty() ? SIXROOMS_BUILD_DIR : folder.c_str()) != 0) ::_exit(127);
    ::setenv("SIXROOMS_ASSETS", SIXROOMS_BUILD_DIR "/assets", 1);
    std::vector<char*> argv{const_cast<char*>(SIXROOMS_PROGRAM)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // execv needs a null pointer to end the list.
    argv.push_back(nullptr);
    ::execv(SIXROOMS_PROGRAM, argv.data());
    ::_exit(127);
}

}  // namespace

RunningProgram::RunningProgram(const std::vector<std::string>& args, const std::string& folder) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ == 0) execProgram(args, folder, pipeEnds[1]);
    ::close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

RunningProgram::~RunningProgram() {
    // A child still running here is killed at once and collected, so it does not outlive the
    // object.
    if (pid_ > 0) finish(std::chrono::milliseconds(0));
    if (output_ >= 0) ::close(output_);
}

void RunningProgram::readAvailable(int timeoutMs) {
    pollfd watch{output_, POLLIN, 0};
    if (::poll(&watch, 1, timeoutMs) <= 0) return;
    char buffer[4096];
    const ssize_t got = ::read(output_, buffer, sizeof buffer);
    if (got > 0) run_.output.append(buffer, static_cast<std::size_t>(got));
}

bool RunningProgram::waitForOutput(const std::string& text, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (run_.output.find(text) == std::string::npos) {
        // Checked after the search, so text that has already arrived counts even with a limit of
        // zero.
        if (Clock::now() >= end) return false;
        readAvailable(20);
    }
    return true;
}

void RunningProgram::sendSignal(int signal) {
    // Without this test a pid of -1 would signal every process the user may signal.
    if (pid_ > 0) ::kill(pid_, signal);
}

ProgramRun RunningProgram::finish(std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    int status = 0;
    while (pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() >= end) {
            run_.timedOut = true;
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        readAvailable(10);
    }
    if (pid_ > 0) {
        // Picks up what was printed just before the end, without waiting: up to 100 reads of 4096
        // bytes.
        for (int i = 0; i < 100; ++i) readAvailable(0);
        if (WIFEXITED(status)) run_.status = WEXITSTATUS(status);
        // The kill at the limit is reported as timedOut alone, and signal stays 0.
        if (WIFSIGNALED(status) && !run_.timedOut) run_.signal = WTERMSIG(status);
        pid_ = -1;
    }
    return run_;
}

ProgramRun runProgram(const std::vector<std::string>& args, std::chrono::milliseconds limit,
                      const std::string& folder) {
    RunningProgram program(args, folder);
    return program.finish(limit);
}

}  // namespace testing_program
