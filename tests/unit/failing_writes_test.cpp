// Writes that fail are never reported as success: a screenshot or a save
// onto a full device, a full disk, a read-only folder or a file the system
// keeps gives a message naming the file, a non-zero exit where the file was
// the point, and leaves what was there before as it was.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/mount.h>

#include "platform/common/atomic_file.h"
#include "platform/common/temp_folder.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_program::runProgram;

// A small tmpfs mounted for the test (needs the right to mount), filled up
// or read-only.
class Mounted {
public:
    enum class Kind { Full, ReadOnly };

    // where_ is set even when the mount fails. The early return then leaves an ordinary empty
    // folder and mounted_ false, and the tests ask mounted() before relying on it.
    Mounted(const fs::path& where, Kind kind) : where_(where) {
        fs::create_directory(where);
        if (::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") != 0) return;
        mounted_ = true;
        // The earlier save goes in first, since neither a filled nor a read-only disk would take
        // it afterwards. The later remount changes only the flags and keeps this file.
        std::ofstream(where / "tarnix.json") << "{\"lastFrame\": 5}";
        if (kind == Kind::Full) {
            std::ofstream filler(where / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            // The stream turns false at the first write that finds no room. 64k is sixteen blocks
            // of 4096 bytes, so the loop ends after a few rounds.
            while (filler.write(block.data(), block.size())) {
            }
        } else {
            ::mount(nullptr, where.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
        }
    }
    ~Mounted() {
        if (mounted_) ::umount(where_.c_str());
    }
    bool mounted() const { return mounted_; }

private:
    fs::path where_;
    bool mounted_ = false;
};

std::string contentsOf(const fs::path& file) {
    // A file that cannot be opened reads as an empty string, so a lost file fails a comparison
    // with its expected text.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FailingTarget {
    const char* name;
    std::string file;
};

class FailingWrites : public ::testing::Test {
protected:
    // Must stay above the two mounts: they build their paths from it, and members are destroyed in
    // reverse order, so both are unmounted before the folder they stand in goes.
    platform::TempFolder scratch;
    Mounted full{scratch.path() / "full", Mounted::Kind::Full};
    Mounted readOnly{scratch.path() / "read-only", Mounted::Kind::ReadOnly};

    // Two targets need no rights and are always listed. The other two join only if their mount
    // worked, so the list has two to four entries.
    std::vector<FailingTarget> targets() const {
        std::vector<FailingTarget> list = {{"a full device", "/dev/full"}, {"a file of the system", "/proc/version"}};
        if (full.mounted()) list.push_back({"a full disk", (scratch.path() / "full" / "shot.png").string()});
        if (readOnly.mounted())
            list.push_back({"a read-only folder", (scratch.path() / "read-only" / "shot.png").string()});
        return list;
    }
};

TEST_F(FailingWrites, AScreenshotThatCannotBeWrittenIsAnErrorNamingTheFile) {
    for (const FailingTarget& target : targets()) {
        const auto shot = runProgram({"--shot", target.file, "--after", "100"}, 60s);
        EXPECT_EQ(shot.status, 2) << target.name << ": " << shot.output;
        // The reason after the last colon is left open, as it differs from target to target.
        EXPECT_NE(shot.output.find("sixrooms: cannot write " + target.file + ": "), std::string::npos)
            << target.name << ": " << shot.output;

        // The unnamed stream closes at the end of the statement, so the script is complete on disk
        // before the program reads it.
        std::ofstream(scratch.path() / "shot.script") << "wait 100\nshot \"" << target.file << "\"\n";
        const auto script = runProgram({"--headless", "--script", (scratch.path() / "shot.script").string()}, 60s);
        EXPECT_EQ(script.status, 2) << target.name << ": " << script.output;
        EXPECT_NE(script.output.find("ERROR 2: cannot write " + target.file + ": "), std::string::npos)
            << target.name << ": " << script.output;
    }
    // Skipping comes last so that the two targets needing no mount are still tried.
    if (!full.mounted()) GTEST_SKIP() << "no tmpfs could be mounted: the full disk and the read-only folder untried";
}

TEST_F(FailingWrites, AScreenshotReplacesAFileWholeOrNotAtAll) {
    const fs::path file = scratch.path() / "shot.png";
    std::ofstream(file) << "the picture before";
    EXPECT_EQ(runProgram({"--shot", file.string(), "--after", "100"}, 60s).status, 0);
    // A PNG begins with the byte 0x89 and then the letters PNG, hence three characters from index
    // 1.
    EXPECT_EQ(contentsOf(file).substr(1, 3), "PNG");
    for (const auto& entry : fs::directory_iterator(scratch.path()))
        EXPECT_FALSE(platform::isTemporaryOf(entry.path(), file)) << entry.path();
}

TEST_F(FailingWrites, ASaveThatCannotBeWrittenNamesTheFileAndKeepsTheGameBefore) {
    // Without its mount a folder is plain and writable and holds no earlier save, so there would
    // be nothing to test.
    if (!full.mounted()) GTEST_SKIP() << "no tmpfs could be mounted";
    for (const char* folder : {"full", "read-only"}) {
        const fs::path store = scratch.path() / folder;
        std::ofstream(scratch.path() / "save.script") << "wait 8000\ntap loadbtn\nwait 100\nset flag stone_taken true\ndeactivate\n";
        const auto run = runProgram({"--headless", "--store", store.string(), "--script",
                                     (scratch.path() / "save.script").string()},
                                    60s);
        // The save's message puts the path in quotes, unlike the screenshot's. The exit status is
        // not checked here.
        EXPECT_NE(run.output.find("\"" + (store / "tarnix.json").string() + "\""), std::string::npos)
            << folder << ": " << run.output;
        EXPECT_EQ(contentsOf(store / "tarnix.json"), "{\"lastFrame\": 5}") << folder;
    }
}

TEST(FailingWrite, ADeviceIsWrittenStraightAndNeverReplaced) {
    EXPECT_EQ(platform::writeFileReplacing("/dev/null", "bytes"), std::error_code());
    // Error codes are equal only if value and category both match, so the function has to report
    // in the generic category.
    EXPECT_EQ(platform::writeFileReplacing("/dev/full", "bytes"), std::make_error_code(std::errc::no_space_on_device));
    // Renaming a finished temporary file over the device would have left a regular file here.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
