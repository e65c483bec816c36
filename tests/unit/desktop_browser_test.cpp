// The desktop's browser: the system's opener is started for each page, and
// an opener that cannot start or that gives up is reported, never taken as
// a page opened.

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/common/temp_folder.h"
#include "platform/sdl/desktop_browser.h"

namespace {

constexpr const char* kPage = "https://example.org/walkthrough";

// PATH holds only `folder` while the object lives, so the opener found is
// the one the test puts there.
class OnlyPath {
public:
    explicit OnlyPath(const std::filesystem::path& folder) {
        if (const char* path = std::getenv("PATH")) saved_ = path;
        setenv("PATH", folder.c_str(), 1);
    }
    ~OnlyPath() {
        if (saved_) setenv("PATH", saved_->c_str(), 1);
        else unsetenv("PATH");
    }

private:
    std::optional<std::string> saved_;
};

// An xdg-open that ends with `status` after `sleepSeconds`.
void writeOpener(const std::filesystem::path& folder, int status, const char* sleepSeconds = "0") {
    const std::filesystem::path opener = folder / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nsleep " << sleepSeconds << "\nexit " << status << "\n";
    chmod(opener.c_str(), 0755);
}

// Polls for a while, or until a failure is reported; the addresses reported
// as failed.
std::vector<std::string> pollFor(platform::DesktopBrowser& browser, std::chrono::milliseconds span) {
    std::vector<std::string> failed;
    browser.onLateFailure([&failed](const std::string& url) { failed.push_back(url); });
    const auto until = std::chrono::steady_clock::now() + span;
    while (failed.empty() && std::chrono::steady_clock::now() < until) {
        browser.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return failed;
}

TEST(DesktopBrowser, AnOpenerThatGivesUpIsReportedWithItsAddress) {
    struct Case {
        int status;
        std::vector<std::string> failed;
    };
    for (const Case& c : {Case{3, {kPage}}, Case{4, {kPage}}}) {
        platform::TempFolder folder;
        writeOpener(folder.path(), c.status, "0.1");
        OnlyPath only(folder.path());
        platform::DesktopBrowser browser;
        EXPECT_TRUE(browser.open(kPage)) << c.status;
        EXPECT_EQ(pollFor(browser, std::chrono::milliseconds(3000)), c.failed) << "xdg-open ending with " << c.status;
    }
}

TEST(DesktopBrowser, AnOpenerThatSucceedsIsNoFailure) {
    platform::TempFolder folder;
    writeOpener(folder.path(), 0);
    OnlyPath only(folder.path());
    platform::DesktopBrowser browser;
    EXPECT_TRUE(browser.open(kPage));
    EXPECT_EQ(pollFor(browser, std::chrono::milliseconds(800)), std::vector<std::string>{});
}

TEST(DesktopBrowser, NoOpenerFailsAtOnce) {
    platform::TempFolder folder;
    OnlyPath only(folder.path());
    platform::DesktopBrowser browser;
    EXPECT_FALSE(browser.open(kPage));
    EXPECT_EQ(pollFor(browser, std::chrono::milliseconds(100)), std::vector<std::string>{});
}

TEST(DesktopBrowser, AddressesOtherThanWebAndFilePagesAreRefusedUnopened) {
    platform::TempFolder folder;
    writeOpener(folder.path(), 0);
    OnlyPath only(folder.path());
    platform::DesktopBrowser browser;
    for (const char* refused : {"javascript:alert(1)", "ftp://example.org/", "-h", ""})
        EXPECT_FALSE(browser.open(refused)) << refused;
}

}  // namespace
