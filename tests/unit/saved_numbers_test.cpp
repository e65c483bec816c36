// Every number read from a saved game is in range for what it means: out of
// range it is a damaged value, skipped with a message, and the clock and the
// score count on from there without overflowing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "clock/play_clock.h"
#include "driver/headless_game.h"
#include "driver/script_runner.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"

namespace {

using platform::Value;

// Loaded on the first call and kept in a function-local static, so the plays in this file share
// one copy, and none of them reads the art folder again.
const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    return art;
}

struct Played {
    std::string report;    // what the script printed
    std::string messages;  // standard error
};

// Plays `script` on a store holding `record`.
Played playOn(const Value& record, const std::string& script) {
    // Declared before the game, so it is destroyed after it: the folder outlives whatever the game
    // does with its store.
    platform::TempFolder store;
    // The stream is a temporary, closed at the end of this statement, so the whole record is on
    // disk before the game is built.
    std::ofstream(store.path() / "tarnix.json") << record.dump();
    ::testing::internal::CaptureStderr();
    // Standard error is already captured here, so messages written while the game is being built
    // count as well as those of the script.
    driver::HeadlessGame game(gameArt(), {store.path(), false, 0});
    std::istringstream in(script);
    std::ostringstream out;
    driver::runScript(game, in, out);
    // Both texts are taken while the game still exists; what its destructor might print is not
    // part of the result.
    return {out.str(), ::testing::internal::GetCapturedStderr()};
}

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// One damaged value and what must stand in its place. A row needs no code of its own: the key goes
// into the record, the query into the script.
struct Extreme {
    const char* key;
    // A Value rather than a number, because the table mixes integers, fractions, strings and
    // arrays.
    Value stored;
    const char* query;  // what the game holds after the continue
    // Spelled as the script's print shows it, so a text field needs its quotes: "0" within quotes
    // for min, a bare 0 for score.
    const char* holds;
};

TEST(SavedNumbers, AValueOutOfItsRangeIsSkippedWithAMessage) {
    // Several rows sit one step past a limit: 481 for timeCnt and 47 for ans, where the next test
    // has 480 and 46 accepted. A list is dropped whole for one bad entry: {2, 7} leaves [], not
    // [2]. The list of fifty has valid entries but too many of them.
    const Extreme extremes[] = {
        {"timerunss", kInt32Max, "field timerunss", "0"},
        {"timerunss", -5, "field timerunss", "0"},
        {"timerunss", kInt32Min, "field timerunss", "0"},
        {"timerunss", game::PlayClock::kMaxCountedSeconds + 1, "field timerunss", "0"},
        {"score", kInt32Max, "field score", "0"},
        {"score", -7, "field score", "0"},
        {"timeCnt", 1e308, "field timeCnt", "0"},
        {"timeCnt", -1, "field timeCnt", "0"},
        {"timeCnt", 481, "field timeCnt", "0"},
        {"min", "-35791394", "field min", "\"0\""},
        {"min", std::string(100, '9'), "field min", "\"0\""},
        {"sec", "-4", "field sec", "\"0\""},
        {"sec", "60", "field sec", "\"0\""},
        {"ans", 47, "field ans", "0"},
        {"ans", -1, "field ans", "0"},
        {"TopCount", kInt32Max, "flag TopCount", "0"},
        {"TopCount", -1, "flag TopCount", "0"},
        {"IconCount", 1e9, "flag IconCount", "0"},
        {"IconCount1", -3, "flag IconCount1", "0"},
        {"IconCount2", 1.5, "flag IconCount2", "0"},
        // A hint card's step: 1 (the nudge) to 3 (the answer), one per card.
        {"hintSteps", Value::array({2, 7}), "field hintSteps", "[]"},
        {"hintSteps", Value::array({0}), "field hintSteps", "[]"},
        {"hintSteps", Value::array({1.5}), "field hintSteps", "[]"},
        {"hintSteps", Value::array({2, "3"}), "field hintSteps", "[]"},
        {"hintSteps", std::vector<int>(50, 2), "field hintSteps", "[]"},
        {"hintSteps", "2", "field hintSteps", "[]"},
    };
    for (const Extreme& extreme : extremes) {
        // One damaged key per record, on a fresh store and game for each row, so a message or a
        // changed field can come from that row alone.
        const Value record = {{"lastFrame", 4}, {extreme.key, extreme.stored}};
        const Played played = playOn(record, "wait 8000\ntap loadbtn\nwait 100\nprint " + std::string(extreme.query) + "\n");
        const std::string shown = std::string(extreme.query) + " = " + extreme.holds + "\n";
        // A print is no expectation, so the summary counts nothing. The first row must report
        // "field timerunss = 0" and then "0 passed, 0 failed".
        EXPECT_EQ(played.report, shown + "0 passed, 0 failed\n") << extreme.key << " " << extreme.stored;
        // The space and bracket after the key keep a longer key from matching: "IconCount (" is
        // not found in a message about IconCount1.
        EXPECT_NE(played.messages.find("sixrooms: the saved game's " + std::string(extreme.key) + " ("),
                  std::string::npos)
            << played.messages;
        EXPECT_NE(played.messages.find("is out of range"), std::string::npos) << played.messages;
    }
}

TEST(SavedNumbers, ValuesAtTheEndsOfTheirRangesAreTaken) {
    // The values agree with each other: 5113056 minutes and 18 seconds are 5113056 * 60 + 18 =
    // 306783378 seconds, the number the script expects for the largest counted time. If that limit
    // changes, min, sec and the script must change with it.
    const Value record = {{"lastFrame", 4},
                          {"timerunss", game::PlayClock::kMaxCountedSeconds},
                          {"score", game::PlayClock::kMaxScore},
                          {"min", "5113056"},
                          {"sec", "18"},
                          {"timeCnt", 480},
                          {"ans", 46}};
    // Four expectations hold right after the continue, and three of them are repeated after three
    // more seconds, which gives the seven below.
    const Played played = playOn(record,
                                 "wait 8000\ntap loadbtn\nwait 100\n"
                                 "expect field timerunss == 306783378\nexpect field score == 2147483646\n"
                                 "expect text tmt/timer_txt == \"5113056:18\"\nexpect field ans == 46\n"
                                 // The clock has reached its end: it stops there, with no overflow.
                                 "wait 3000\nexpect field timerunss == 306783378\nexpect field score == 2147483646\n"
                                 "expect text tmt/timer_txt == \"5113056:18\"\n");
    EXPECT_EQ(played.report, "7 passed, 0 failed\n");
    // timeCnt, which no expectation reads, is covered here: had 480 been refused, there would be a
    // message.
    EXPECT_EQ(played.messages, "");
}

// Setting fields from the script goes round the check made on loading, so the counting itself has
// to cope with the values.
TEST(SavedNumbers, TheClockAndTheScoreNeverOverflowWhateverTheFieldsHold) {
    // First both fields hold the largest 32-bit number, where one more step would overflow, and
    // must stay there. Then the time starts one below its limit: a second takes it from 306783377
    // to 306783378, while the score stays put. Last, the huge timeCnt must read 479 after a
    // second, one below the 480 that a save may hold at most.
    const Played played = playOn({{"lastFrame", 4}},
                                 "wait 8000\ntap loadbtn\nwait 100\n"
                                 "set field timerunss 2147483647\nset field score 2147483647\nwait 2000\n"
                                 "expect field timerunss == 2147483647\nexpect field score == 2147483647\n"
                                 "set field timerunss 306783377\nset field score 2147483645\nwait 1000\n"
                                 "expect field timerunss == 306783378\nexpect field score == 2147483645\n"
                                 "set field timeCnt 1e300\nwait 1000\nexpect field timeCnt == 479\n");
    EXPECT_EQ(played.report, "5 passed, 0 failed\n");
}

// The hint cards' steps came with a later build: a save without them opens
// every card on its nudge, and a damaged value does the same and costs
// nothing else of the game.
TEST(SavedNumbers, HintStepsMissingOrDamagedOpenTheCardOnItsNudge) {
    // The last two expectations have nothing to do with hints: they show that the rest of the save
    // came through. Both records below run this same script, so each must pass the same four.
    const std::string openSafeCard =
        "wait 8000\ntap loadbtn\nwait 100\ntap holder/dor/m8\nwait 600\ntap holder/dor/m8/hint_btn/HintMc\n"
        "expect shown hint/nudge_txt == true\nexpect shown hint/answer_txt == false\n"
        "expect flag stone_taken == true\nexpect field array == [35]\n";
    const Value old = {{"lastFrame", 4}, {"stone_taken", true}, {"array", {35}}};
    const Played fromOld = playOn(old, openSafeCard);
    EXPECT_EQ(fromOld.report, "4 passed, 0 failed\n");
    EXPECT_EQ(fromOld.messages, "");

    // The old save plus one list, in which seven steps are valid and only the last, 9, is out of
    // range.
    Value damaged = old;
    damaged["hintSteps"] = Value::array({1, 1, 1, 1, 1, 1, 1, 9});
    const Played fromDamaged = playOn(damaged, openSafeCard);
    EXPECT_EQ(fromDamaged.report, "4 passed, 0 failed\n");
    EXPECT_NE(fromDamaged.messages.find("the saved game's hintSteps ("), std::string::npos) << fromDamaged.messages;
}

}  // namespace
