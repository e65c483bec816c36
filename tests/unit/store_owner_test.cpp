// One running game owns a store: another one reads it but never writes,
// moves or removes anything there; damaged files are all kept, each under
// its own name, the last few of them.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/common/file_record.h"
#include "platform/common/file_store.h"
#include "platform/common/temp_folder.h"

namespace fs = std::filesystem;
using platform::FileRecord;
using platform::FileStore;
using platform::Value;

namespace {

// Gives each test its own temporary folder, so files left by one test cannot reach the next.
// scratch stands before folder because members are initialised in that order and folder is bound
// from it.
class StoreOwner : public ::testing::Test {
protected:
    platform::TempFolder scratch;
    const fs::path& folder = scratch.path();

    void writeFile(const std::string& name, const std::string& contents) const {
        std::ofstream(folder / name, std::ios::binary) << contents;
    }
    std::string readFile(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(StoreOwner, ASecondOpenWhileTheFirstHoldsTheStoreReadsButNeverWrites) {
    FileStore first(folder);
    platform::StoreRecord& owner = first.open("tarnix");
    owner.set("lastFrame", 6);
    ASSERT_TRUE(owner.flush());
    // Planted only after the owner has opened: an owner's open removes such leftovers, so written
    // earlier it would be gone before the second copy came.
    writeFile("tarnix.json.tmp-Ab12Cd", "the owner's save under way");

    FileStore second(folder);
    ::testing::internal::CaptureStderr();
    platform::StoreRecord& other = second.open("tarnix");
    const std::string opened = ::testing::internal::GetCapturedStderr();
    // Both stores live in this process, so the holder's number in the message is the test's own.
    // Comparing the whole text also shows that the second open reports nothing else, such as a
    // removed temporary.
    EXPECT_EQ(opened, "sixrooms: \"" + (folder / "tarnix.json").string() +
                          "\" is in use by another running copy of the game (process " + std::to_string(::getpid()) +
                          "); this copy plays on without saving\n");
    EXPECT_EQ(other.get("lastFrame"), 6) << "it reads the saved game as it is";
    EXPECT_EQ(other.storedSize(), owner.storedSize());
    EXPECT_TRUE(fs::exists(folder / "tarnix.json.tmp-Ab12Cd")) << "another copy's temporary is left alone";

    other.set("lastFrame", 9);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(other.flush());
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(other.failure().find("in use by another running copy"), std::string::npos) << other.failure();
    // clear() brings this copy's reported size to 0, yet the file still holds 6, which peek()
    // reads past both records.
    other.clear();
    EXPECT_EQ(other.storedSize(), 0u);
    EXPECT_EQ(FileRecord::peek(folder, "tarnix"), Value({{"lastFrame", 6}})) << "nothing written nor erased";

    owner.set("lastFrame", 7);
    EXPECT_TRUE(owner.flush()) << "the owner saves on";
}

TEST_F(StoreOwner, TheStoreIsFreeAgainOnceItsOwnerCloses) {
    writeFile("tarnix.json.tmp-Zz99Yy", "left by a save cut short");
    {
        // The end of the block destroys this store, which frees the folder; otherwise the next
        // store would be a second copy and its flush would fail.
        FileStore first(folder);
        first.open("tarnix").set("lastFrame", 5);
        ASSERT_TRUE(first.open("tarnix").flush());
    }
    EXPECT_FALSE(fs::exists(folder / "tarnix.json.tmp-Zz99Yy")) << "the owner removes leftovers";
    FileStore next(folder);
    platform::StoreRecord& record = next.open("tarnix");
    record.set("lastFrame", 8);
    EXPECT_TRUE(record.flush());
    EXPECT_EQ(FileRecord::peek(folder, "tarnix"), Value({{"lastFrame", 8}}));
}

TEST_F(StoreOwner, EveryDamagedFileIsKeptUnderItsOwnNameAndTheLastFiveStay) {
    // Each round's store is destroyed before the next is made, so each one opens as the owner. The
    // number goes on rising although old files are dropped: round 7 is kept as corrupt-7, and 7 -
    // 5 = 2 is the last number gone.
    for (int damaged = 1; damaged <= 7; ++damaged) {
        writeFile("tarnix.json", "{\"damaged\": " + std::to_string(damaged));
        ::testing::internal::CaptureStderr();
        FileStore store(folder);
        EXPECT_TRUE(store.open("tarnix").all().empty());
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("kept as \"" + (folder / ("tarnix.corrupt-" + std::to_string(damaged))).string()),
                  std::string::npos)
            << message;
    }
    for (int gone = 1; gone <= 2; ++gone) EXPECT_FALSE(fs::exists(folder / ("tarnix.corrupt-" + std::to_string(gone))));
    for (int kept = 3; kept <= 7; ++kept)
        EXPECT_EQ(readFile("tarnix.corrupt-" + std::to_string(kept)), "{\"damaged\": " + std::to_string(kept));
    // The loop bounds above are worked out for five kept files; changing the constant stops the
    // build here.
    static_assert(FileRecord::kKeptDamagedFiles == 5);
}

TEST_F(StoreOwner, ADamagedFileIsLeftToItsOwner) {
    writeFile("tarnix.json", "{\"cut");
    FileStore first(folder);
    FileStore second(folder);
    ::testing::internal::CaptureStderr();
    // first opens before second and so owns the store. A second set-aside would have taken the
    // number 2.
    EXPECT_TRUE(first.open("tarnix").all().empty());
    EXPECT_TRUE(second.open("tarnix").all().empty());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile("tarnix.corrupt-1"), "{\"cut") << "set aside once, by the owner";
    EXPECT_FALSE(fs::exists(folder / "tarnix.corrupt-2"));
}

}  // namespace
