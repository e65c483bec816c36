/*
 * Runs the file store against real folders to pin down what survives a save, a crash or a damaged
 * file. A record's values live in memory until flush() writes them as JSON to tarnix.json, and a
 * second FileStore on the same folder then shows what truly reached the disk. Blocks end the first
 * store's life where the next one has to own the folder; where a test only reads back, a
 * short-lived store is opened beside the living one. Problems are reported on stderr, so the tests
 * capture it around open() and flush() and look for the path and the reason.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/common/file_store.h"
#include "platform/common/temp_folder.h"

namespace fs = std::filesystem;
using platform::FileStore;
using platform::Value;

namespace {

// folder is bound from scratch, so scratch has to stay the earlier member.
class StoreTest : public ::testing::Test {
protected:
    platform::TempFolder scratch;
    const fs::path& folder = scratch.path();

    void writeFile(const std::string& fileName, const std::string& contents) const {
        // The unnamed stream is destroyed at the end of the statement, so the bytes are on file
        // before a store looks for them.
        std::ofstream(folder / fileName, std::ios::binary) << contents;
    }
    std::string readFile(const std::string& fileName) const {
        std::ifstream in(folder / fileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The kind of value as the game reads it: JSON keeps positive integers as
// unsigned, which reads back the same.
std::string kind(const Value& value) {
    // type_name() says "number" for integers and fractions alike, and 6 == 6.0 holds, so without
    // this split a whole number that came back as a fraction would go unnoticed.
    if (value.is_number_integer()) return "integer";
    return value.type_name();
}

struct StoredValue {
    const char* key;
    Value value;
};

// Values chosen for what a text format may lose: a sign, the largest 32-bit integer, fractions
// that need full precision, digits that must stay text ("07"), escapes and non-ASCII letters,
// empty and mixed nested lists, and null.
const StoredValue kSavedGameValues[] = {
    {"gameStatus", false},
    {"horse_solved", true},
    {"lastFrame", 6},
    {"score", -250},
    {"timerunss", std::numeric_limits<std::int32_t>::max()},
    {"timeCnt", 0.1},
    {"tiny", 1e-300},
    {"min", "07"},
    {"quoted", "a \"b\" \\ c\n d é"},
    {"array", Value::array({35, 12})},
    {"clueArr", Value::array()},
    {"backArray", Value::array({Value::array({1, 2}), Value::array({Value::array({3})}), "x", true})},
    {"bgSndObj", nullptr},
};

TEST_F(StoreTest, EveryValueTypeSurvivesAFreshStoreOnTheSameFolder) {
    {
        FileStore store(folder);
        auto& record = store.open("tarnix");
        for (const auto& [key, value] : kSavedGameValues) record.set(key, value);
        ASSERT_TRUE(record.flush());
    }
    FileStore reopened(folder);
    const auto& record = reopened.open("tarnix");
    // The keys in the table are all different, so equal counts mean that nothing was added or
    // merged on the way.
    EXPECT_EQ(record.all().size(), std::size(kSavedGameValues));
    for (const auto& [key, value] : kSavedGameValues) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(record.has(key));
        EXPECT_EQ(record.get(key), value);
        EXPECT_EQ(kind(record.get(key)), kind(value));
    }
    // get() answers null for a missing key, just as for the stored null of bgSndObj; only has()
    // tells the two apart.
    EXPECT_TRUE(record.get("absent").is_null());
    EXPECT_FALSE(record.has("absent"));
}

// Numbers that JSON cannot hold, and text that is not UTF-8, must not stop a save.
TEST_F(StoreTest, UnstorableValuesAreSavedAsNullOrReplaced) {
    {
        FileStore store(folder);
        auto& record = store.open("tarnix");
        record.set("nan", std::nan(""));
        record.set("infinite", std::numeric_limits<double>::infinity());
        // The byte 0xff can never occur in UTF-8. The check below asks only that a string comes
        // back, not which replacement was chosen.
        record.set("broken", std::string("ab\xff"));
        record.set("kept", 3);
        ASSERT_TRUE(record.flush());
    }
    FileStore reopened(folder);
    const auto& record = reopened.open("tarnix");
    EXPECT_TRUE(record.get("nan").is_null());
    EXPECT_TRUE(record.get("infinite").is_null());
    EXPECT_TRUE(record.get("broken").is_string());
    EXPECT_EQ(record.get("kept"), 3);
}

TEST_F(StoreTest, StoredSizeIsTheFileSizeAndChangesOnlyOnFlush) {
    FileStore store(folder);
    auto& record = store.open("tarnix");
    EXPECT_EQ(record.storedSize(), 0u);
    record.set("lastFrame", 4);
    EXPECT_EQ(record.storedSize(), 0u);
    ASSERT_TRUE(record.flush());
    // Kept from before the next set(), which must leave the size alone until another flush.
    const auto written = record.storedSize();
    EXPECT_GT(written, 0u);
    EXPECT_EQ(written, fs::file_size(folder / "tarnix.json"));
    record.set("array", Value::array({35, 12}));
    EXPECT_EQ(record.storedSize(), written);
}

TEST_F(StoreTest, ClearEmptiesMemoryAndStorage) {
    {
        FileStore store(folder);
        auto& record = store.open("tarnix");
        record.set("lastFrame", 5);
        ASSERT_TRUE(record.flush());
        // clear() deletes the file at once; no flush is needed for it.
        record.clear();
        EXPECT_EQ(record.storedSize(), 0u);
        EXPECT_TRUE(record.all().empty());
        EXPECT_FALSE(fs::exists(folder / "tarnix.json"));
        // Saving an emptied record succeeds and still counts as size 0, not as the size of an
        // empty JSON object.
        ASSERT_TRUE(record.flush());
        EXPECT_EQ(record.storedSize(), 0u);
    }
    FileStore reopened(folder);
    EXPECT_TRUE(reopened.open("tarnix").all().empty());
}

TEST_F(StoreTest, SameNameGivesTheSameRecord) {
    FileStore store(folder);
    store.open("tarnix").set("score", 10);
    // Callers may keep the reference: opening the name again hands out the same object, unsaved
    // values included.
    EXPECT_EQ(&store.open("tarnix"), &store.open("tarnix"));
    EXPECT_EQ(store.open("tarnix").get("score"), 10);
    EXPECT_FALSE(store.open("other").has("score"));
}

TEST_F(StoreTest, LeftoverTempFileFromACrashIsNeverRead) {
    {
        FileStore store(folder);
        auto& record = store.open("tarnix");
        record.set("lastFrame", 7);
        ASSERT_TRUE(record.flush());
    }
    // Written once the first store is closed, as a save cut short would leave it; the finished
    // file beside it still holds 7.
    writeFile("tarnix.json.tmp", "{\"lastFrame\": 9, garbage");

    FileStore reopened(folder);
    auto& record = reopened.open("tarnix");
    EXPECT_EQ(record.get("lastFrame"), 7);
    record.set("lastFrame", 8);
    ASSERT_TRUE(record.flush());
    EXPECT_FALSE(fs::exists(folder / "tarnix.json.tmp"));
    // The doubled braces make an object, because each inner list is a pair that starts with a
    // string.
    EXPECT_EQ(Value::parse(readFile("tarnix.json")), Value({{"lastFrame", 8}}));
}

TEST_F(StoreTest, TempFileAloneCountsAsNoRecord) {
    // The contents are complete JSON on purpose: even a readable temporary is not taken for a
    // save, since only the final name counts.
    writeFile("tarnix.json.tmp", "{\"lastFrame\": 9}");
    FileStore store(folder);
    auto& record = store.open("tarnix");
    EXPECT_TRUE(record.all().empty());
    EXPECT_EQ(record.storedSize(), 0u);
}

// A record holding `backArray` as lists nested `depth` deep, innermost empty.
std::string recordWithNestedBackArray(int depth) {
    // For depth 2 this gives {"lastFrame": 5, "backArray": [[]]}, so depth counts the empty
    // innermost list as well.
    return "{\"lastFrame\": 5, \"backArray\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Joins the folder fixture with a parameter, so each damaged text runs as a test of its own in a
// fresh folder.
class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedStoreTest, CountsAsEmptyIsKeptAsideAndReported) {
    const std::string damaged = GetParam();
    writeFile("tarnix.json", damaged);
    // Both names are taken beforehand: the new file must go to the next number, 2, and overwrite
    // neither. The name without a number does not shift the count.
    writeFile("tarnix.corrupt", "a damaged file set aside by an older build");
    writeFile("tarnix.corrupt-1", "an older damaged file");

    FileStore store(folder);
    ::testing::internal::CaptureStderr();
    auto& record = store.open("tarnix");
    const std::string message = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(record.all().empty());
    EXPECT_EQ(record.storedSize(), 0u);
    EXPECT_FALSE(fs::exists(folder / "tarnix.json"));
    EXPECT_EQ(readFile("tarnix.corrupt-2"), damaged);
    EXPECT_EQ(readFile("tarnix.corrupt-1"), "an older damaged file");
    EXPECT_EQ(readFile("tarnix.corrupt"), "a damaged file set aside by an older build");
    EXPECT_NE(message.find("tarnix.json"), std::string::npos) << message;
    EXPECT_NE(message.find("kept as \"" + (folder / "tarnix.corrupt-2").string() + "\""), std::string::npos)
        << message;
    // The first line break must be the last character, so the report is exactly one line.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;

    record.set("lastFrame", 4);
    ASSERT_TRUE(record.flush());
    // store is still alive, so this one only reads; that is enough to see the saved 4.
    EXPECT_EQ(FileStore(folder).open("tarnix").get("lastFrame"), 4);
}

// Besides cut and binary text, this covers valid JSON that is not an object: a list, a number and
// null. The length 7 is given because the text starts with a zero byte, where a plain C string
// would end. Depth 65 is one past the 64 accepted in the test below.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedStoreTest,
                         ::testing::Values("", "{\"lastFrame\": 4", "[1, 2, 3]", "42", "null",
                                           "{\"a\": 1} trailing", std::string("\x00\xff\x10junk", 7),
                                           // Deeper than any value of the game: copying or writing
                                           // such a value back once overflowed the stack.
                                           recordWithNestedBackArray(65), recordWithNestedBackArray(100000)));

TEST_F(StoreTest, ValuesNestedAsDeepAsAllowedSurviveASaveAndAReload) {
    writeFile("tarnix.json", recordWithNestedBackArray(64));
    FileStore store(folder);
    auto& record = store.open("tarnix");
    ASSERT_EQ(record.get("lastFrame"), 5);
    record.set("score", 10);
    ASSERT_TRUE(record.flush());

    // The value is held in a variable of its own because the unnamed store is gone after this
    // statement.
    const Value reloaded = FileStore(folder).open("tarnix").get("backArray");
    int depth = 0;
    // Steps into the first element of each list. The innermost is counted before the break, and
    // the break is needed because front() on an empty list is undefined; [[]] gives 2.
    for (const Value* v = &reloaded; v->is_array(); v = &v->front()) {
        ++depth;
        if (v->empty()) break;
    }
    EXPECT_EQ(depth, 64);
    EXPECT_FALSE(fs::exists(folder / "tarnix.corrupt"));
}

TEST_F(StoreTest, FolderThatIsAFileMakesFlushFailQuietly) {
    writeFile("occupied", "not a folder");
    // The store's folder is itself a plain file, so nothing can be created in it. The failed save
    // must leave the value in memory.
    FileStore store(folder / "occupied");
    auto& record = store.open("tarnix");
    record.set("lastFrame", 4);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(record.flush());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(record.get("lastFrame"), 4);
}

TEST_F(StoreTest, NamesThatCouldLeaveTheFolderAreRejected) {
    // Separators and dots could lead to another folder or file; blanks, line breaks, non-ASCII
    // letters and the empty name are refused too. open() throws on them instead of altering the
    // name.
    const char* rejected[] = {"", "..", "../tarnix", "a/b", "tarnix.json", " tarnix", "tarnix\n", "caf\xc3\xa9"};
    FileStore store(folder / "stores");
    for (const char* name : rejected) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FileStore::isValidName(name));
        EXPECT_THROW(store.open(name), std::invalid_argument);
    }
    for (const char* name : {"tarnix", "save_2", "A-b"}) EXPECT_TRUE(FileStore::isValidName(name)) << name;
}

}  // namespace

namespace {

// Opens the record of `store` and returns what it reported.
std::string openReporting(platform::StoreRecord*& record, FileStore& store) {
    ::testing::internal::CaptureStderr();
    // Handed back through the pointer since the result is the captured text. The record belongs to
    // the store, so the pointer is good only while the store lives.
    record = &store.open("tarnix");
    return ::testing::internal::GetCapturedStderr();
}

// Returns what the save printed and puts its result in written; an empty text means a silent save,
// whether or not it succeeded.
std::string flushReporting(platform::StoreRecord& record, bool& written) {
    ::testing::internal::CaptureStderr();
    written = record.flush();
    return ::testing::internal::GetCapturedStderr();
}

}  // namespace

TEST_F(StoreTest, AFolderInPlaceOfTheFileIsNamedAndLeftAloneAndNothingIsWrittenThere) {
    // The folder gets a file inside, so that removing, renaming or replacing it would show in the
    // checks below.
    fs::create_directory(folder / "tarnix.json");
    writeFile("tarnix.json/notes.txt", "the player's own");
    FileStore store(folder);
    platform::StoreRecord* record = nullptr;
    const std::string opened = openReporting(record, store);
    EXPECT_NE(opened.find("\"" + (folder / "tarnix.json").string() + "\" is a folder, not a file"), std::string::npos)
        << opened;
    EXPECT_EQ(opened.find("damaged"), std::string::npos) << opened;
    EXPECT_TRUE(record->all().empty());
    EXPECT_EQ(record->storedSize(), 0u);

    record->set("lastFrame", 4);
    bool written = true;
    const std::string flushed = flushReporting(*record, written);
    EXPECT_FALSE(written);
    EXPECT_NE(flushed.find("not saved"), std::string::npos) << flushed;
    EXPECT_EQ(readFile("tarnix.json/notes.txt"), "the player's own");
    EXPECT_FALSE(fs::exists(folder / "tarnix.corrupt"));
}

TEST_F(StoreTest, AStoreFolderThatCannotBeReadIsNamedWithTheReason) {
    // A folder that leads round in a circle cannot be read, even by root.
    fs::create_directory_symlink("loop", folder / "loop");
    FileStore store(folder / "loop");
    platform::StoreRecord* record = nullptr;
    const std::string opened = openReporting(record, store);
    EXPECT_NE(opened.find("the store folder \"" + (folder / "loop").string() + "\" cannot be read ("),
              std::string::npos)
        << opened;
    EXPECT_TRUE(record->all().empty());
    bool written = true;
    record->set("lastFrame", 4);
    flushReporting(*record, written);
    EXPECT_FALSE(written);
}

TEST_F(StoreTest, AStoreFolderWithoutPermissionIsNamedWithTheReason) {
    // Permission bits do not hold root back, so the open below would succeed and report nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    {
        FileStore store(folder / "locked");
        store.open("tarnix").set("lastFrame", 4);
        ASSERT_TRUE(store.open("tarnix").flush());
    }
    fs::permissions(folder / "locked", fs::perms::none);
    FileStore store(folder / "locked");
    platform::StoreRecord* record = nullptr;
    const std::string opened = openReporting(record, store);
    // Given back before the checks, so that the last one can read the save and the temporary
    // folder can be cleared away even if a check fails.
    fs::permissions(folder / "locked", fs::perms::owner_all);
    EXPECT_NE(opened.find((folder / "locked").string()), std::string::npos) << opened;
    // The first letter is left out so that either case matches.
    EXPECT_NE(opened.find("ermission denied"), std::string::npos) << opened;
    EXPECT_EQ(FileStore(folder / "locked").open("tarnix").get("lastFrame"), 4);
}

TEST_F(StoreTest, LeftoverTemporariesAreRemovedOrNamedAndNeverBlockASave) {
    fs::create_directory(folder / "tarnix.json.tmp");  // once made every later save fail
    writeFile("tarnix.json.tmp-a1b2c3", "{\"lastFrame\": 9");
    FileStore store(folder);
    platform::StoreRecord* record = nullptr;
    const std::string opened = openReporting(record, store);
    EXPECT_NE(opened.find("removed \"" + (folder / "tarnix.json.tmp-a1b2c3").string() + "\""), std::string::npos)
        << opened;
    EXPECT_NE(opened.find("\"" + (folder / "tarnix.json.tmp").string() + "\" is left over"), std::string::npos)
        << opened;
    EXPECT_FALSE(fs::exists(folder / "tarnix.json.tmp-a1b2c3"));

    record->set("lastFrame", 6);
    bool written = false;
    // The leftover folder was named at open; the save neither trips over it nor mentions it again.
    EXPECT_EQ(flushReporting(*record, written), "");
    EXPECT_TRUE(written);
    EXPECT_EQ(FileStore(folder).open("tarnix").get("lastFrame"), 6);
}

// A folder that cannot be made (a file stands where it should go): every
// save fails, the failure names the file and is reported once however often
// the game saves; once the way is clear the next save works, and a later
// failure is reported again.
TEST_F(StoreTest, AStoreThatCannotBeWrittenIsReportedOnceNamingTheFile) {
    writeFile("occupied", "not a folder");
    FileStore store(folder / "occupied" / "saves");
    auto& record = store.open("tarnix");
    const std::string file = (folder / "occupied" / "saves" / "tarnix.json").string();
    record.set("lastFrame", 4);

    bool written = true;
    const std::string first = flushReporting(record, written);
    EXPECT_FALSE(written);
    EXPECT_NE(first.find("could not write \"" + file + "\""), std::string::npos) << first;
    EXPECT_NE(record.failure().find(file), std::string::npos) << record.failure();
    // Saves 5, 6 and 7 in turn. All fail silently after the first report, but memory keeps the
    // last value, 5 + 2 = 7, which is what the later successful save writes.
    for (int save = 0; save < 3; ++save) {
        record.set("lastFrame", 5 + save);
        EXPECT_EQ(flushReporting(record, written), "");
        EXPECT_FALSE(written);
    }

    // With the file gone, the next save can create both missing folders, occupied and saves.
    fs::remove(folder / "occupied");
    EXPECT_EQ(flushReporting(record, written), "");
    EXPECT_TRUE(written);
    EXPECT_EQ(record.failure(), "");
    EXPECT_EQ(FileStore(folder / "occupied" / "saves").open("tarnix").get("lastFrame"), 7);

    fs::remove_all(folder / "occupied");
    writeFile("occupied", "not a folder again");
    // The successful save in between ended the silence, so this new failure is printed again with
    // the file's path.
    EXPECT_NE(flushReporting(record, written).find(file), std::string::npos);
    EXPECT_FALSE(written);
}
