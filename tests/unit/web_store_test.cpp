// The browser's store: every write to storage is carried on to the lasting
// storage, and only after it reached the file system beneath; the host is
// held while that goes on; a refused carry is reported by the next save.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/common/file_record.h"
#include "platform/common/file_store.h"
#include "platform/common/temp_folder.h"
#include "platform/web/persisting_store.h"

namespace {

namespace fs = std::filesystem;
using platform::Value;

// Stands in for the browser's database: notes what the file system held at
// each request, and stays busy or refuses as a test says.
class StandInPersistence final : public platform::Persistence {
public:
    explicit StandInPersistence(fs::path folder) : folder_(std::move(folder)) {}

    void persist() override {
        carried.push_back(platform::FileRecord::peek(folder_, "tarnix"));
        busy = true;
    }
    bool persisting() const override { return busy; }
    std::string failure() const override { return refusal; }

    std::vector<Value> carried;  // the record as stored when each request came
    bool busy = false;
    std::string refusal;

private:
    fs::path folder_;
};

class WebStore : public ::testing::Test {
protected:
    platform::TempFolder folder;
    platform::FileStore files{folder.path()};
    StandInPersistence persistence{folder.path()};
    platform::PersistingStore store{files, persistence};
    platform::StoreRecord& record = store.open("tarnix");
};

TEST_F(WebStore, EachFlushIsCarriedAfterItReachedTheFiles) {
    record.set("lastFrame", 5);
    EXPECT_TRUE(persistence.carried.empty()) << "a value set in memory is not yet a write";
    ASSERT_TRUE(record.flush());
    ASSERT_EQ(persistence.carried.size(), 1u);
    EXPECT_EQ(persistence.carried[0]["lastFrame"], 5);

    record.set("lastFrame", 6);
    ASSERT_TRUE(record.flush());
    ASSERT_EQ(persistence.carried.size(), 2u);
    EXPECT_EQ(persistence.carried[1]["lastFrame"], 6);
    EXPECT_EQ(&store.open("tarnix"), &record);
}

TEST_F(WebStore, ClearingIsCarriedToo) {
    record.set("lastFrame", 5);
    ASSERT_TRUE(record.flush());
    record.clear();
    ASSERT_EQ(persistence.carried.size(), 2u);
    EXPECT_EQ(persistence.carried[1], Value::object());
    EXPECT_EQ(record.storedSize(), 0u);
}

TEST_F(WebStore, TheHostWaitsWhileAWriteIsCarried) {
    EXPECT_FALSE(store.settling());
    ASSERT_TRUE(record.flush());
    EXPECT_TRUE(store.settling());
    persistence.busy = false;
    EXPECT_FALSE(store.settling());
}

TEST_F(WebStore, AWriteTheFilesRefuseIsNotCarried) {
    fs::create_directory(platform::FileRecord::fileOf(folder.path(), "other"));  // a folder where the file goes
    platform::StoreRecord& other = store.open("other");
    other.set("x", 1);
    EXPECT_FALSE(other.flush());
    EXPECT_NE(other.failure().find("other.json"), std::string::npos) << other.failure();
    EXPECT_TRUE(persistence.carried.empty());
}

TEST_F(WebStore, ARefusedCarryIsReportedByTheNextSaveAndPlayGoesOn) {
    ASSERT_TRUE(record.flush());
    persistence.refusal = "QuotaExceededError";
    record.set("lastFrame", 7);
    EXPECT_FALSE(record.flush());
    EXPECT_EQ(record.failure(), "the browser did not keep the saved game: QuotaExceededError");
    EXPECT_EQ(persistence.carried.size(), 2u) << "the write is still carried: the storage may take it now";
    EXPECT_EQ(record.get("lastFrame"), 7);

    persistence.refusal.clear();
    EXPECT_TRUE(record.flush());
    EXPECT_EQ(record.failure(), "");
}

}  // namespace
