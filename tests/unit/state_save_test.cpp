// The saved game: every key survives a save, a restart and a load with its
// type; damaged records load what they can and leave the rest.

#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state_fixture.h"

namespace {

using platform::Value;
using testing_state::BareGame;
using testing_state::playSomeGame;

// Keys of the root's game fields, as the saved game names them.
const std::vector<std::string> kRootKeys = {"array", "timeCnt", "timerunss", "min", "sec", "score",
                                            "ans", "clueArr", "backArray", "puzzlearry", "arr",
                                            "ksk", "objectTaken", "gesec", "sub", "mm", "hintSteps"};
// Keys with no live field behind them.
const std::vector<std::string> kCarriedKeys = {"gameStatus", "pFrame", "bgSndObj", "subSoundObj", "gid",
                                               "cleartimer", "anothermov", "dummymovieclip", "sizingMc"};
// Fields the record must leave out.
const std::vector<std::string> kUnsavedKeys = {"once", "so", "monopen", "monVal", "Hint_clicked",
                                               "yes_Clicked", "no_Clicked", "screenDismiss", "onLoaderStart"};

// The names come from the same macro list that declares the flags to the tests, so a flag added to
// that list is expected in the record without an edit here.
std::vector<std::string> flagNames() {
    std::vector<std::string> names;
#define SIXROOMS_NAME(n) names.push_back(#n);
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_NAME)
#undef SIXROOMS_NAME
    return names;
}

// Works like flagNames, but this list passes three arguments per entry; only the name is used,
// turned into text by the # operator.
std::vector<std::string> savedStoreFieldNames() {
    std::vector<std::string> names;
#define SIXROOMS_NAME(type, n, start) names.push_back(#n);
    SIXROOMS_SAVED_FIELDS(SIXROOMS_NAME)
#undef SIXROOMS_NAME
    return names;
}

// The expected keys are the union of the two hand-written lists and the two macro lists. Comparing
// whole sets fails on a missing key as well as on an extra one.
TEST(SaveRecord, EveryKeyIsStoredWithItsTypeAndNothingElse) {
    BareGame game;
    playSomeGame(game.ads());
    game.ads().save.save();

    const Value stored = game.stored();
    std::set<std::string> expected(kRootKeys.begin(), kRootKeys.end());
    expected.insert(kCarriedKeys.begin(), kCarriedKeys.end());
    for (const auto& n : flagNames()) expected.insert(n);
    for (const auto& n : savedStoreFieldNames()) expected.insert(n);
    std::set<std::string> actual;
    for (const auto& [key, value] : stored.items()) actual.insert(key);
    EXPECT_EQ(actual, expected);
    // Not covered by the set comparison alone: if one of these names slipped into a macro list, it
    // would be expected and stored alike, and only this loop would fail.
    for (const auto& key : kUnsavedKeys) EXPECT_FALSE(stored.contains(key)) << key;

    // Checks the type and not the value, since playSomeGame leaves some flags true and some false;
    // a flag stored as 0 or 1 would fail.
    for (const auto& n : flagNames()) EXPECT_TRUE(stored[n].is_boolean()) << n;
    EXPECT_TRUE(stored["lastFrame"].is_number_integer());
    EXPECT_TRUE(stored["pframe"].is_string());
    EXPECT_TRUE(stored["min"].is_string());
    EXPECT_TRUE(stored["array"].is_array());
    EXPECT_EQ(stored["hintSteps"], Value::array({1, 3, 2}));
    // playSomeGame put "left behind" in arr and 9, 8 in dummyarry, so the stored list shows which
    // of the two was written.
    EXPECT_EQ(stored["arr"], Value::array({9, 8})) << "arr carries dummyarry";
    EXPECT_EQ(stored["gameStatus"], false);
    // The set comparison above covers the presence of these keys, so null here means a stored null
    // and not an absent key.
    for (const char* key : {"bgSndObj", "subSoundObj", "gid", "cleartimer", "anothermov", "dummymovieclip", "sizingMc"})
        EXPECT_TRUE(stored[key].is_null()) << key;
}

// Saves a game full of distinctive values, starts the program again on the same folder and loads.
// What matches afterwards must have travelled through storage, because relaunch builds a new Game.
TEST(SaveRecord, RoundTripThroughARestartRestoresEveryField) {
    BareGame game;
    playSomeGame(game.ads());
    // These are copies, not references: relaunch destroys the Game that holds the values.
    const game::MyVar before = game.ads().vars;
    const game::GameFields fieldsBefore = game.ads().fields;
    game.ads().save.save();

    game.relaunch();
    game::Game& ads = game.ads();
    // Every flag the opposite of the saved value, so that each one is read back.
#define SIXROOMS_FLIP_FLAG(n) ads.vars.n = !before.n;
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_FLIP_FLAG)
#undef SIXROOMS_FLIP_FLAG
    ads.save.load();

#define SIXROOMS_SAME_FLAG(n) EXPECT_EQ(ads.vars.n, before.n) << #n;
// Relies on playSomeGame having moved these fields off their start values; a field left at its
// start would match even if load skipped it.
#define SIXROOMS_SAME_FIELD(type, n, start) EXPECT_EQ(ads.vars.n, before.n) << #n;
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_SAME_FLAG)
    SIXROOMS_SAVED_FIELDS(SIXROOMS_SAME_FIELD)
#undef SIXROOMS_SAME_FLAG
#undef SIXROOMS_SAME_FIELD
    // Fields outside the record keep their start values.
    EXPECT_FALSE(ads.vars.monopen);
    // playSomeGame had set both this and monopen to true before the save, so false shows that
    // neither came back.
    EXPECT_FALSE(ads.vars.Hint_clicked);

    const game::GameFields& f = ads.fields;
    EXPECT_EQ(f.array, fieldsBefore.array);
    EXPECT_EQ(f.timeCnt, fieldsBefore.timeCnt);
    EXPECT_EQ(f.timerunss, fieldsBefore.timerunss);
    EXPECT_EQ(f.min, fieldsBefore.min);
    EXPECT_EQ(f.sec, fieldsBefore.sec);
    EXPECT_EQ(f.score, fieldsBefore.score);
    EXPECT_EQ(f.ans, fieldsBefore.ans);
    EXPECT_EQ(f.clueArr, fieldsBefore.clueArr);
    EXPECT_EQ(f.backArray, fieldsBefore.backArray);
    EXPECT_EQ(f.puzzlearry, fieldsBefore.puzzlearry);
    // The record has one list for both fields, taken from dummyarry, so after a load arr and
    // dummyarry both hold 9, 8 and the earlier content of arr is gone.
    EXPECT_EQ(f.arr, fieldsBefore.dummyarry);
    EXPECT_EQ(f.dummyarry, fieldsBefore.dummyarry);
    EXPECT_EQ(f.hintSteps, fieldsBefore.hintSteps);
    EXPECT_EQ(std::vector({f.ksk, f.objectTaken, f.gesec, f.sub, f.mm}), std::vector({11, 12, 13, 14, 15}));
    EXPECT_FALSE(f.once) << "the next room frame must run the full set-up";
}

TEST(SaveRecord, NothingIsWrittenBeforeAGameReachesARoom) {
    BareGame game;
    playSomeGame(game.ads());
    // playSomeGame sets once to true. Taking back this one field leaves a game in progress in
    // every other respect, so once alone decides that nothing is written.
    game.ads().fields.once = false;
    game.ads().save.save();
    EXPECT_EQ(game.storedSize(), 0u);
}

TEST(SaveRecord, EraseEmptiesStorageAndTheHandleStaysUsable) {
    BareGame game;
    playSomeGame(game.ads());
    game.ads().save.save();
    // Stops the test if nothing was stored, since an erase of empty storage would pass the next
    // checks without showing anything.
    ASSERT_GT(game.storedSize(), 0u);
    game.ads().save.erase();
    EXPECT_EQ(game.storedSize(), 0u);
    EXPECT_TRUE(game.stored().empty());
    // The same save object is used again without a relaunch. Setting once meets the condition for
    // writing, whatever the erase did to it.
    game.ads().vars.reset();
    game.ads().fields.once = true;
    game.ads().save.save();
    EXPECT_EQ(game.stored()["stone_taken"], false);
}

// writeLastFrame changes only the value in memory. No tick is run here, so the save made on
// progress cannot step in, and storage stays empty until save is called with once set.
TEST(SaveRecord, LastFrameReachesStorageOnlyWithTheNextSave) {
    BareGame game;
    game.ads().save.writeLastFrame(8);
    EXPECT_EQ(game.ads().vars.lastFrame, 8);
    EXPECT_EQ(game.storedSize(), 0u);
    game.ads().fields.once = true;
    game.ads().save.save();
    EXPECT_EQ(game.stored()["lastFrame"], 8);
}

// ---- Damaged records --------------------------------------------------------

struct DamagedCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores, as gtest requires.
    const char* name;
    Value record;
    // After loading: stone_taken, IconCount1, lastFrame, min, array.
    bool stone;
    double iconCount1;
    int lastFrame;
    std::string min;
    game::IntList array;
};

// The game before the load: values no record below holds.
constexpr double kIcon = 9;
constexpr int kFrame = 5;
const char* const kMin = "42";
const game::IntList kArray = {7};

class DamagedRecord : public ::testing::TestWithParam<DamagedCase> {};

// Each case's keys go straight into the store record, past save and its typed fields, which is how
// wrong types get into the file. After a restart the fields are given known values, and load must
// replace only those with a usable entry.
TEST_P(DamagedRecord, LoadsWhatItCanAndLeavesTheRest) {
    const DamagedCase& c = GetParam();
    BareGame game;
    // Belongs to the running program. Use it only before relaunch, which replaces both the Game
    // and the store.
    platform::StoreRecord& record = game.ads().save.so();
    for (const auto& [key, value] : c.record.items()) record.set(key, value);
    record.flush();

    game.relaunch();
    game::Game& ads = game.ads();
    // Seeded after the restart, because a new Game begins with its own start values. The seeds
    // differ from the record's values, so a kept field can be told from a loaded one.
    ads.vars.IconCount1 = kIcon;
    ads.vars.lastFrame = kFrame;
    ads.fields.min = kMin;
    ads.fields.array = kArray;
    // Set to true so that the last check shows load clearing it, which must happen even for the
    // empty record.
    ads.fields.once = true;
    ads.save.load();

    // This flag is not seeded and is false in a new Game, so false means the entry was skipped and
    // true means it was loaded.
    EXPECT_EQ(ads.vars.stone_taken, c.stone);
    EXPECT_EQ(ads.vars.IconCount1, c.iconCount1);
    EXPECT_EQ(ads.vars.lastFrame, c.lastFrame);
    EXPECT_EQ(ads.fields.min, c.min);
    EXPECT_EQ(ads.fields.array, c.array);
    EXPECT_FALSE(ads.fields.once);
}

// Two rules apply to the held list. A value that is no integer, such as "12" or 5000000000 (above
// the int limit of 2147483647), refuses the whole list, and the seed 7 stays. Integers that are no
// item are dropped one by one, and so are repeats: 99, -1, 35, 0, 35, 12, 47 loads as 35, 12, in
// order of first appearance. Stack counts are doubles, yet -3 and 1.5 are refused. A bad entry
// does not stop its neighbours: lastFrame true keeps 5 while "07" still reaches min.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecord,
    ::testing::Values(
        DamagedCase{"Empty", Value::object(), false, kIcon, kFrame, kMin, kArray},
        DamagedCase{"OnlySomeKeys", {{"stone_taken", true}, {"lastFrame", 7}}, true, kIcon, 7, kMin, kArray},
        DamagedCase{"UnknownKeys", {{"stone_taken", true}, {"nonsense", 1}, {"", {1, 2}}}, true, kIcon, kFrame, kMin,
                    kArray},
        DamagedCase{"WrongTypes",
                    {{"stone_taken", "yes"},
                     {"IconCount1", "3"},
                     {"lastFrame", "7"},
                     {"min", 5},
                     {"array", {{"a", 1}}}},
                    false, kIcon, kFrame, kMin, kArray},
        DamagedCase{"Nulls", {{"stone_taken", nullptr}, {"IconCount1", nullptr}, {"lastFrame", nullptr}, {"min", nullptr},
                              {"array", nullptr}},
                    false, kIcon, kFrame, kMin, kArray},
        DamagedCase{"NumbersOutOfRange", {{"lastFrame", 7.5}, {"IconCount1", Value::array()}, {"array", {1, 5000000000.0}}},
                    false, kIcon, kFrame, kMin, kArray},
        DamagedCase{"ListWithABadItemIsSkippedWhole", {{"array", {35, "12"}}, {"min", "03"}}, false, kIcon, kFrame, "03",
                    kArray},
        DamagedCase{"GoodValuesBesideBadOnes", {{"stone_taken", true}, {"IconCount1", 2}, {"lastFrame", true},
                                                 {"min", "07"}, {"array", {35, 12}}},
                    true, 2, kFrame, "07", game::IntList{35, 12}},
        DamagedCase{"StackCountBelowNone", {{"IconCount1", -3}, {"stone_taken", true}}, true, kIcon, kFrame, kMin,
                    kArray},
        DamagedCase{"StackCountWithAPartOfAUnit", {{"IconCount1", 1.5}}, false, kIcon, kFrame, kMin, kArray},
        DamagedCase{"HeldListWithNoItemsAndRepeats", {{"array", {99, -1, 35, 0, 35, 12, 47}}}, false, kIcon, kFrame,
                    kMin, game::IntList{35, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

// A record holding keys that name fields outside the saved game (written by
// hand, or by some other program) changes none of them.
TEST(DamagedRecordFile, KeysOfUnsavedFieldsAreIgnored) {
    BareGame game;
    platform::StoreRecord& record = game.ads().save.so();
    for (const char* key : {"once", "monopen", "monVal", "Hint_clicked", "onLoaderStart", "yes_Clicked",
                            "gametimeStart", "gametimePause", "bg_mut", "ef_mut", "mutStart", "LevelCompletbg"})
        record.set(key, true);
    record.set("total", 3);
    // A key that does belong to the saved game. Finding 5 after the load proves the record was
    // read, so the unchanged fields below were ignored and not merely never reached.
    record.set("lastFrame", 5);
    record.flush();

    game.relaunch();
    game::Game& ads = game.ads();
    ads.save.load();
    EXPECT_EQ(ads.vars.lastFrame, 5);
    // Fresh objects supply the expected values, so these checks follow the defaults if those
    // change.
    const game::MyVar startVars;
    const game::GameFields startFields;
    EXPECT_EQ(ads.vars.monopen, startVars.monopen);
    EXPECT_EQ(ads.vars.monVal, startVars.monVal);
    EXPECT_EQ(ads.vars.Hint_clicked, startVars.Hint_clicked);
    EXPECT_EQ(ads.vars.yes_Clicked, startVars.yes_Clicked);
    EXPECT_EQ(ads.vars.onLoaderStart, startVars.onLoaderStart);
    const game::GameFields& f = ads.fields;
    EXPECT_FALSE(f.once);
    EXPECT_EQ(f.gametimeStart, startFields.gametimeStart);
    EXPECT_EQ(f.gametimePause, startFields.gametimePause);
    EXPECT_FALSE(f.bg_mut || f.ef_mut || f.mutStart) << "a continued game starts with music and effects on";
    EXPECT_EQ(f.LevelCompletbg, startFields.LevelCompletbg);
    EXPECT_EQ(f.total, 46);
}

TEST(DamagedRecordFile, ABrokenFileLoadsNothingAndOffersNoContinue) {
    BareGame game;
    game.ads().vars.lastFrame = 6;
    // The text breaks off inside a key, after a complete lastFrame entry. That 7 must not be
    // rescued: the file counts as a whole or not at all, both for load and for the continue offer.
    std::ofstream(game.folder() / "tarnix.json") << "{\"lastFrame\": 7, \"stone_ta";
    game.relaunch();
    game::Game& ads = game.ads();
    ads.vars.lastFrame = kFrame;
    ads.save.load();
    EXPECT_EQ(ads.vars.lastFrame, kFrame);
    EXPECT_FALSE(ads.save.offersContinue());
}

// ---- Values a field cannot take ---------------------------------------------

struct RefusedCase {
    const char* name;
    // Chooses the pair of calls as well: field and setField when true, flag and setFlag when
    // false.
    bool rootField;  // a game field of the root, else a field of the progress store
    const char* field;
    Value value;
};

class RefusedValue : public ::testing::TestWithParam<RefusedCase> {};

// The driver and the saved game set fields through the same conversions: a
// value of the wrong kind is refused and the field keeps what it held.
TEST_P(RefusedValue, LeavesTheFieldAsItWas) {
    const RefusedCase& c = GetParam();
    BareGame game;
    game::Game& ads = game.ads();
    playSomeGame(ads);
    const auto read = [&] { return c.rootField ? ads.field(c.field) : ads.flag(c.field); };
    const auto before = read();
    // An empty result before and after would compare equal, so a misspelt field name has to stop
    // the case here.
    ASSERT_TRUE(before.has_value());
    // The returned false is needed beside the comparison below. lastFrame already holds 7, so 7.5
    // cut down to 7 would look like an untouched field.
    EXPECT_FALSE(c.rootField ? ads.setField(c.field, c.value) : ads.setFlag(c.field, c.value));
    EXPECT_EQ(read(), before);
}

// JSON cannot express infinity or NaN, so no record file could carry them, but the setters can
// still be handed them.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// No conversion between kinds is made: "2" is not read as 2, 1 is not taken for true and 5 does
// not become text. One bad item refuses the whole list, so array keeps 35, 12, 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedValue,
    ::testing::Values(RefusedCase{"InfiniteCount", false, "IconCount1", kInfinity},
                      RefusedCase{"NotANumberCount", false, "panelFrame", std::numeric_limits<double>::quiet_NaN()},
                      RefusedCase{"InfiniteCountdown", true, "timeCnt", -kInfinity},
                      RefusedCase{"TextForANumber", false, "IconCount2", "2"},
                      RefusedCase{"FractionForAnInteger", false, "lastFrame", 7.5},
                      RefusedCase{"IntegerTooLarge", true, "score", 5000000000.0},
                      RefusedCase{"NumberForAFlag", false, "stone_taken", 1},
                      RefusedCase{"NumberForAText", true, "min", 5},
                      RefusedCase{"ListWithABadItem", true, "array", {1, "2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The continue offer -------------------------------------------------------

struct OfferCase {
    const char* name;
    Value lastFrame;  // null: key absent
    bool offered;
};

class ContinueOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(ContinueOffer, NeedsAStoredRoomFrame) {
    BareGame game;
    platform::StoreRecord& record = game.ads().save.so();
    // Present in every case, so the record is never empty and lastFrame alone decides the answer.
    record.set("stone_taken", true);
    if (!GetParam().lastFrame.is_null()) record.set("lastFrame", GetParam().lastFrame);
    record.flush();
    game.relaunch();
    // Asked after the restart without calling load, so the answer has to come from the stored
    // record.
    EXPECT_EQ(game.ads().save.offersContinue(), GetParam().offered);
}

// The offer needs a number above zero: 0 is refused, 1 is the lowest frame tried that is accepted,
// and the text "7" does not count as 7.
INSTANTIATE_TEST_SUITE_P(Cases, ContinueOffer,
                         ::testing::Values(OfferCase{"Missing", nullptr, false}, OfferCase{"Zero", 0, false},
                                           OfferCase{"Text", "7", false}, OfferCase{"Room", 7, true},
                                           OfferCase{"FirstFrame", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no save and no tick after writeLastFrame, the 7 exists only in vars.lastFrame and the
// folder holds no record.
TEST(ContinueOffer, NotOfferedForARecordNeverWritten) {
    BareGame game;
    game.ads().save.writeLastFrame(7);
    EXPECT_FALSE(game.ads().save.offersContinue()) << "the in-memory lastFrame is not a stored game";
}

}  // namespace
