/*
 * Starts xdg-open for an address and follows the process until it exits. open notes the process
 * with its start time; poll sorts the noted ones into running, opened and given up, keeps the
 * running ones and reports early failures.
 */
#include "platform/sdl/desktop_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <iostream>

#include "platform/common/address_check.h"

extern char** environ;

namespace platform {
namespace {

std::uint64_t nowMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// What became of an opener: still running, or done with its exit status.
enum class OpenerState { Running, Opened, GaveUp };

// Does not wait: waitpid gives 0 while the process runs. Once it has exited this call also reaps
// it, so the pid must not be asked about again. An error from waitpid counts as given up.
OpenerState stateOf(pid_t pid) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == 0) return OpenerState::Running;
    if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) return OpenerState::Opened;
    return OpenerState::GaveUp;
}

}  // namespace

bool DesktopBrowser::open(const std::string& url) {
    if (!isOpenableAddress(url)) return false;
    // Copies, because the argument array takes pointers to writable characters.
    std::string program = "xdg-open";
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failed != 0) {
        std::cerr << "sixrooms: cannot start xdg-open to open " << url << "\n";
        return false;
    }
    openers_.push_back({pid, url, nowMs()});
    return true;
}

void DesktopBrowser::poll() {
    const std::uint64_t now = nowMs();
    std::vector<Opener> running;
    std::vector<std::string> failed;
    for (Opener& opener : openers_) {
        const OpenerState state = stateOf(opener.pid);
        if (state == OpenerState::Running) {
            running.push_back(std::move(opener));
        } else if (state == OpenerState::GaveUp && static_cast<double>(now - opener.startedMs) < kSettledMs) {
            failed.push_back(std::move(opener.url));
        }
    }
    // Replaced before reporting, so the reports run with the list already up to date.
    openers_ = std::move(running);
    for (const std::string& url : failed) reportLateFailure(url);
}

}  // namespace platform
