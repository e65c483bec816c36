/*
 * Runs driver scripts against the sample art and compares the report text, the exit status and the
 * state of the game afterwards. Most tests pass script text to DriverFixture::run; those about
 * files and the advert option go through runFile and the whole headless driver. Exit status 0
 * means that the expects held, 1 that some failed, and 2 that the script could not be read or was
 * stopped by a bad line. Time is virtual and moves only when a script line asks for it, so frame
 * numbers and pointer positions can be compared exactly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "driver/driver.h"
#include "driver/pointer_path.h"
#include "driver/tap_point.h"
#include "runtime/hit_test.h"
#include "driver_fixture.h"

namespace {

using testing_driver::DriverFixture;
using testing_driver::sampleArt;
using testing_driver::ScriptResult;
using testing_driver::writeFile;

// `out` holds the report of the script, and `err` the message when the script cannot be read at
// all.
struct FileRun {
    int status;
    std::string out, err;
};

// Runs a script file through the full driver entry point and catches both streams. The advert
// client is off unless a test asks for another.
FileRun runFile(const std::string& path, const std::string& ads = "none") {
    std::ostringstream out, err;
    driver::DriverOptions options;
    options.script = path;
    options.ads = ads;
    const int status = driver::runHeadless(sampleArt(), options, out, err);
    return {status, out.str(), err.str()};
}

// ---- the report and the exit status ----

TEST(DriverScript, FailedExpectIsReportedAndTheScriptGoesOn) {
    platform::TempFolder folder;
    // Notes and blank lines count as lines, so the failing expect is number 3. The text 28 equals
    // the number 28, which gives the one pass, and print adds to neither count.
    const std::string script = writeFile(folder, "s.script",
                                         "# a note\n\n"
                                         "expect frame . == 2\n"
                                         "expect text score_txt == 28\n"
                                         "print text panel/title\n");
    FileRun run = runFile(script);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "FAIL 3: frame . is 1, expected == 2\n"
              "text panel/title = \"Hello\"\n"
              "1 passed, 1 failed\n");
}

TEST(DriverScript, AllHeldExitsZero) {
    platform::TempFolder folder;
    FileRun run = runFile(writeFile(folder, "s.script", "expect frame . == 1\nexpect exists panel == true\n"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "2 passed, 0 failed\n");
}

TEST(DriverScript, UnknownCommandStopsTheScript) {
    platform::TempFolder folder;
    FileRun run = runFile(writeFile(folder, "s.script", "wait 10\njump 3\nexpect frame . == 2\n"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "ERROR 2: unknown command jump\n");
}

TEST(DriverScript, UnreadableScriptPathExitsTwo) {
    platform::TempFolder folder;
    // A folder is tried as well as a missing file, because opening a path and reading from it can
    // fail separately. In both cases the report stays empty and the message goes to the error
    // stream.
    for (const std::string& path : {(folder.path() / "missing.script").string(), folder.path().string()}) {
        FileRun run = runFile(path);
        EXPECT_EQ(run.status, 2) << path;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("cannot read the script " + path), std::string::npos) << run.err;
    }
}

struct BadLine {
    const char* line;
    const char* reason;  // part of the message after "ERROR 1: "
};

// Each entry must stop the script by itself. Note repeat 0 jump: the repeated command is checked
// even when it would run zero times, so a typing error does not hide behind the count.
const BadLine kBadLines[] = {
    {"tap hiddenBtn", "cannot reach hiddenBtn: it is hidden"},
    {"tap shelf/deep", "cannot reach shelf/deep: its ancestor shelf (SampleHolder) is hidden"},
    {"press nothing", "cannot reach nothing: it draws nothing"},
    {"move panel/nope", "nothing at panel/nope: no child nope in panel"},
    {"frame .", "unknown command frame"},
    {"expect frame nope == 1", "nothing at nope"},
    {"expect frame . == one", "bad value one (texts go in double quotes)"},
    {"expect frame . < \"a\"", "< compares numbers only"},
    {"expect frame . ~ 1", "unknown comparison ~"},
    {"expect bogus == 1", "unknown query bogus"},
    {"expect frame . == $never", "unknown name $never"},
    {"expect frame .", "missing a comparison"},
    {"wait", "missing milliseconds"},
    {"wait -5", "negative"},
    {"ticks 1.5", "whole number"},
    {"key home", "expected a key (back|menu|search|other), found home"},
    {"network maybe", "expected a network state (on|off)"},
    {"print text panel", "panel is not a text field"},
    {"print frame . extra", "unexpected extra at the end of the line"},
    {"let 1x frame .", "bad name 1x"},
    {"set flag NoSuchFlagAtAll 1", "cannot set flag NoSuchFlagAtAll to 1"},
    {"give 0", "cannot give item 0"},
    {"clear everything", "expected a log"},
    {"print \"open", "text without its closing quote"},
    {"repeat", "missing a repeat count"},
    {"repeat 2", "missing a command to repeat"},
    {"repeat 2 jump 3", "unknown command jump"},
    {"repeat 0 jump", "unknown command jump"},
    {"repeat 2 ticks", "missing"},
    {"new-game now", "unexpected now at the end of the line"},
};

TEST(DriverScript, BadLinesAreScriptErrors) {
    for (const BadLine& bad : kBadLines) {
        DriverFixture f;
        ScriptResult result = f.run(std::string("# first line is a note\n") + bad.line + "\nexpect frame . == 1\n");
        EXPECT_EQ(result.status, 2) << bad.line;
        EXPECT_EQ(result.output.rfind("ERROR 2: ", 0), 0u) << result.output;
        EXPECT_NE(result.output.find(bad.reason), std::string::npos) << bad.line << " -> " << result.output;
        EXPECT_EQ(result.output.find("passed"), std::string::npos) << bad.line;
    }
}

TEST(DriverScript, LetRemembersAValueForLaterLines) {
    DriverFixture f;
    ScriptResult result = f.run(
        "let start frame spinner\n"
        "let greeting text panel/title\n"
        "ticks 3\n"
        "expect frame spinner != $start\n"
        "expect text panel/title == $greeting\n"
        "expect frame spinner == $start\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "FAIL 6: frame spinner is 4, expected == 1\n2 passed, 1 failed\n");
}

TEST(DriverScript, RepeatRunsItsCommandThatManyTimes) {
    DriverFixture f;
    // The ticks add up to 3 times 2, none, then 2 times 2 times 1, which is 10. The spinner has
    // six frames and goes round, so ten ticks from frame 1 lead to frame 5.
    ScriptResult result = f.run(
        "repeat 3 ticks 2\n"
        "repeat 0 ticks 5\n"
        "repeat 2 repeat 2 ticks 1\n"
        "repeat 2 expect frame spinner == 1\n");
    EXPECT_EQ(f.game.stage().ticks(), 10u);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output,
              "FAIL 4: frame spinner is 5, expected == 1\n"
              "FAIL 4: frame spinner is 5, expected == 1\n"
              "0 passed, 2 failed\n");
}

TEST(DriverScript, NewGameWantsAFreshLaunch) {
    DriverFixture f;
    // Ten milliseconds are enough to make the launch no longer fresh.
    ScriptResult result = f.run("wait 10\nnew-game\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.output, "ERROR 2: new-game starts from a fresh launch (virtual time 0); use relaunch first\n");
}

// ---- time ----

TEST(DriverScript, WaitAndTicksMoveVirtualTime) {
    DriverFixture f;
    // The clock starts at 0 with the spinner on frame 1. 100 ms hold three ticks, which lead to
    // frame 4, and two more lead to frame 6.
    ScriptResult result = f.run(
        "expect playing spinner == true\n"
        "expect label spinner == \"turn\"\n"
        "wait 100\n"
        "expect frame spinner == 4\n"
        "expect label spinner == \"half\"\n"
        "ticks 2\n"
        "expect frame spinner == 6\n");
    EXPECT_EQ(result.status, 0) << result.output;
    // After ticks the clock stands exactly on the time of the last tick, the fifth, and not
    // somewhere past it.
    EXPECT_DOUBLE_EQ(f.game.stage().now(), rt::Stage::tickTime(5));
    EXPECT_EQ(f.game.stage().ticks(), 5u);
}

TEST(DriverScript, ClipPropertiesReadAsWritten) {
    DriverFixture f;
    // `visible` reads the clip's own setting, while `shown` also needs its ancestors, so
    // shelf/deep is visible but not shown. `exists` answers false for a missing clip, where a
    // query such as frame stops the script.
    ScriptResult result = f.run(
        "expect x spinner == 600\n"
        "expect y panel/okBtn == 60\n"
        "expect alpha spinner == 0.1\n"
        "expect scale spinner == 0.5\n"
        "expect visible hiddenBtn == false\n"
        "expect visible shelf/deep == true\n"
        "expect shown shelf/deep == false\n"
        "expect exists shelf/deep == true\n"
        "expect exists shelf/nope == false\n"
        "expect clickable panel/okBtn == false\n"
        "expect filters panel == 0\n"
        "expect text score_txt == \"28\"\n");
    EXPECT_EQ(result.output, "12 passed, 0 failed\n");
}

// ---- the pointer ----

struct PointerLog {
    std::vector<std::string> events;
    // Adds a handler for five pointer events that notes the event and the stage position, with
    // fractions cut off: 157.8 is written as 157. The handlers keep a pointer to this log, so it
    // must stay in place while the script runs.
    void watch(rt::Clip& clip) {
        const std::pair<rt::PointerEvent, const char*> kinds[] = {{rt::PointerEvent::Press, "press"},
                                                                  {rt::PointerEvent::Release, "release"},
                                                                  {rt::PointerEvent::Click, "click"},
                                                                  {rt::PointerEvent::Over, "over"},
                                                                  {rt::PointerEvent::Out, "out"}};
        for (auto [event, word] : kinds) {
            std::string name = word;
            clip.on(event, "log", [this, name](const rt::PointerInfo& info) {
                events.push_back(name + "@" + std::to_string(int(info.stageX)) + "," + std::to_string(int(info.stageY)));
            });
        }
    }
};

TEST(DriverPointer, TapPressesAndReleasesAtTheCentre) {
    DriverFixture f;
    PointerLog log;
    log.watch(f.clip("panel/okBtn"));
    EXPECT_EQ(f.run("tap panel/okBtn\n").status, 0);
    // The button spans x 110 to 170, so its centre is at 140. The pointer is moved there before it
    // presses, which is why over comes first, and click follows the release.
    EXPECT_EQ(log.events, (std::vector<std::string>{"over@140,175", "press@140,175", "release@140,175",
                                                    "click@140,175"}));
}

TEST(DriverPointer, TapPointIsTheNearestDrawnPointWhenTheCentreIsEmpty) {
    DriverFixture f;
    // The middle of this clip is empty, so the point moves to the nearest place where it draws.
    // Callers must test the result, since a clip that draws nothing has no point at all.
    auto point = driver::tapPoint(f.clip("gap"));
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 430, 1.0);
    EXPECT_NEAR(point->y, 150, 1.0);
    EXPECT_TRUE(rt::drawnAt(f.clip("gap"), *point));
    EXPECT_FALSE(driver::tapPoint(f.clip("nothing")));
}

TEST(DriverPointer, TheInputLockDecidesWhatATapReaches) {
    DriverFixture f;
    PointerLog log;
    log.watch(f.clip("panel/okBtn"));
    // Both flags on the root have to be off for `locked` to read true. A tap under the lock is
    // still a valid line and no script error; it just reaches no clip.
    f.game.stage().root().mouseEnabled = false;
    f.game.stage().root().mouseChildren = false;
    ScriptResult result = f.run("expect locked == true\ntap panel/okBtn\n");
    EXPECT_EQ(result.output, "1 passed, 0 failed\n");
    EXPECT_TRUE(log.events.empty());
}

TEST(DriverPointer, MoveSamplesEveryFourPixelsAndFiresOverAndOut) {
    // The start is left out and the target is always the last point, even when the final step is
    // shorter: 4, 8, 10.
    EXPECT_EQ(driver::movePoints({0, 0}, {10, 0}).size(), 3u);
    auto points = driver::movePoints({0, 0}, {0, -9});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[0].y, -4);
    EXPECT_FLOAT_EQ(points[1].y, -8);
    EXPECT_FLOAT_EQ(points[2].y, -9);

    DriverFixture f;
    PointerLog log;
    log.watch(f.clip("panel/okBtn"));
    // The first move puts the pointer at a known start. The second then samples x at 54, 58 and so
    // on, so the 15th sample is 110 and the 31st is 174.
    EXPECT_EQ(f.run("move-to 50 175\nmove-to 250 175\n").status, 0);
    // okBtn spans x 110..170 on the stage; the first sample inside is 110, the first past it 174.
    EXPECT_EQ(log.events, (std::vector<std::string>{"over@110,175", "out@174,175"}));
}

TEST(DriverPointer, PressMoveAwayReleaseIsNoClick) {
    DriverFixture f;
    PointerLog log;
    log.watch(f.clip("panel/okBtn"));
    EXPECT_EQ(f.run("press panel/okBtn\nmove-to 500 500\nrelease\npress-at 120 170\nrelease\n").status, 0);
    // From 140,175 to 500,500 is 485 pixels, so the sixth sample, 24 pixels along, lies at about
    // 157.8,191.1 and is the first outside. The release far away reaches the button neither as
    // release nor as click, and the second press starts a new, complete click.
    EXPECT_EQ(log.events, (std::vector<std::string>{"over@140,175", "press@140,175", "out@157,191", "over@120,170",
                                                    "press@120,170", "release@120,170", "click@120,170"}));
}

// ---- the program ending itself ----

TEST(DriverScript, AfterTheProgramEndsTimeAndPointerDoNothing) {
    DriverFixture f;
    PointerLog log;
    log.watch(f.clip("panel/okBtn"));
    f.game.device().endProgram();
    // The program has already ended, so these lines are accepted but change nothing: the clock
    // stays at 0 and the button hears no event. Queries go on working, which gives the two passes.
    ScriptResult result = f.run("wait 1000\nticks 5\ntap panel/okBtn\ntap-at 140 175\nexpect ended == true\n"
                                "expect frame spinner == 1\n");
    EXPECT_EQ(result.output, "2 passed, 0 failed\n");
    EXPECT_EQ(f.game.stage().now(), 0);
    EXPECT_TRUE(log.events.empty());
}

TEST(DriverScript, TimeStopsSoonAfterTheProgramEndsItself) {
    DriverFixture f;
    f.game.stage().schedule(nullptr, 100, 0, [&] { f.game.device().endProgram(); });
    EXPECT_EQ(f.run("wait 5000\nexpect ended == true\n").status, 0);
    // The wait asked for 5000 ms but must break off within a millisecond of the end at 100.
    EXPECT_LE(f.game.stage().now(), 101);

    DriverFixture g;
    g.game.stage().schedule(nullptr, 50, 0, [&] { g.game.device().endProgram(); });
    EXPECT_EQ(g.run("ticks 30\n").status, 0);
    // Three ticks fit into 100 ms, so 50 ms falls between the first and the second tick. The
    // second is still counted and the other 28 are dropped.
    EXPECT_EQ(g.game.stage().ticks(), 2u);
}

TEST(DriverScript, WaitZeroRunsWhatIsDueNow) {
    DriverFixture f;
    int runs = 0;
    // Scheduling alone runs nothing, even with no delay; the script has to let time be handled,
    // and a wait of 0 does so.
    f.game.stage().schedule(nullptr, 0, 0, [&] { ++runs; });
    f.run("wait 0\n");
    EXPECT_EQ(runs, 1);
}

// ---- device and services ----

struct EventLog final : platform::DeviceEvents {
    std::vector<std::string> events;
    void activated() override { events.push_back("activated"); }
    void deactivated() override { events.push_back("deactivated"); }
    void keyPressed(platform::Key key) override { events.push_back("key" + std::to_string(int(key))); }
};

TEST(DriverDevice, KeysAndActivationReachTheEventSink) {
    DriverFixture f;
    EventLog sink;
    // The device is given the address of the sink, so the sink must live until the script has run.
    f.game.device().setEventSink(&sink);
    EXPECT_EQ(f.run("key back\nkey menu\nkey search\nkey other\ndeactivate\nactivate\n").status, 0);
    // Keys are logged by their enum number, so this also fixes the order back, menu, search,
    // other.
    EXPECT_EQ(sink.events,
              (std::vector<std::string>{"key0", "key1", "key2", "key3", "deactivated", "activated"}));
}

TEST(DriverDevice, NetworkSwitchesTheOneInterface) {
    DriverFixture f;
    f.run("network off\n");
    EXPECT_FALSE(f.game.network().active());
    f.run("network on\n");
    EXPECT_TRUE(f.game.network().active());
}

TEST(DriverDevice, AdvertEventsNeedTheFakeClient) {
    DriverFixture f;
    std::vector<std::pair<platform::AdEvent, platform::AdKind>> seen;
    // Registered before the script runs, so that both events are caught, in the order of the
    // lines.
    f.game.fakeAds()->onEvent([&](platform::AdEvent e, platform::AdKind k) { seen.emplace_back(e, k); });
    EXPECT_EQ(f.run("ad failed interstitial\nad closed banner\n").status, 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(platform::AdEvent::Failed, platform::AdKind::Interstitial));
    EXPECT_EQ(seen[1], std::make_pair(platform::AdEvent::Closed, platform::AdKind::Banner));

    platform::TempFolder folder;
    FileRun run = runFile(writeFile(folder, "s.script", "expect ads == []\nclear ads\nad loaded banner\n"), "none");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "ERROR 3: advert events need the fake advert client (--ads fake)\n");
}

TEST(DriverDevice, LogsReadAndClear) {
    DriverFixture f;
    f.game.sound().play("button");
    f.game.sound().stopAll();
    f.game.browser().open("https://example.org/");
    // Clears the advert log first, so that entries from the launch cannot get into the exact list
    // expected below.
    f.game.fakeAds()->clear();
    f.game.fakeAds()->bannerRequest();
    // The logs are compared as whole lists, so order and number of entries matter. Each clear must
    // then leave its own log empty.
    ScriptResult result = f.run(
        "expect sounds == [\"play:button\", \"stopall\"]\n"
        "expect urls == [\"https://example.org/\"]\n"
        "expect ads == [\"banner.request\"]\n"
        "clear sounds\nclear urls\nclear ads\n"
        "expect sounds == []\nexpect urls == []\nexpect ads == []\n");
    EXPECT_EQ(result.output, "6 passed, 0 failed\n");
}

TEST(DriverDevice, RelaunchStartsAgainWithNothingUnsaved) {
    DriverFixture f;
    // TopCount is set but never saved, so it is back at 0 after the relaunch.
    ScriptResult result = f.run(
        "wait 500\nnetwork off\nset flag TopCount 3\n"
        "relaunch\n"
        "expect flag TopCount == 0\nexpect frame spinner == 1\nexpect sounds == []\n");
    EXPECT_EQ(result.output, "3 passed, 0 failed\n");
    // The clock and the network switch start over as well, but the store folder stays the same, so
    // saved data would carry over to the new launch.
    EXPECT_EQ(f.game.stage().now(), 0);
    EXPECT_TRUE(f.game.network().active());
    EXPECT_EQ(f.game.storeFolder(), f.store.path());
}

// ---- the game state and storage ----

TEST(DriverState, SetAndReadTheGame) {
    DriverFixture f;
    // Reading an unknown field or flag gives null, whereas setting an unknown flag is refused in
    // the table of bad lines. The last line only has to be accepted and adds nothing to the count.
    ScriptResult result = f.run(
        "set flag TopCount 3\nexpect flag TopCount == 3\n"
        "set field score 12\nexpect field score == 12\n"
        "expect field nope == null\nexpect flag nope == null\n"
        "give 3\n");
    EXPECT_EQ(result.output, "4 passed, 0 failed\n");
}

TEST(DriverState, StoreQueriesReadStorageFresh) {
    DriverFixture f;
    EXPECT_EQ(f.run("expect store-size == 0\nexpect store score == null\n").output, "2 passed, 0 failed\n");
    const std::string saved = R"({"score": 46, "array": [35, 12]})";
    // The file is written behind the back of the running game, after a first query found nothing.
    // The next queries must see it at once, so no earlier answer may be kept.
    writeFile(f.store, "tarnix.json", saved);
    ScriptResult result = f.run("expect store score == 46\nexpect store array == [35, 12]\n"
                                "expect store missing == null\nexpect store-size == " +
                                std::to_string(saved.size()) + "\n");
    // The size is that of the file in bytes, here 32.
    EXPECT_EQ(result.output, "4 passed, 0 failed\n");
}

TEST(DriverState, StoreQueriesOfADamagedRecordLeaveItWhereItIs) {
    DriverFixture f;
    // The closing brace is missing, so the record cannot be parsed. The value reads as null, but
    // the size still counts the 11 bytes that are there.
    const std::string damaged = R"({"score": 4)";
    writeFile(f.store, "tarnix.json", damaged);
    ScriptResult result = f.run("expect store score == null\nexpect store-size == " +
                                std::to_string(damaged.size()) + "\n");
    EXPECT_EQ(result.output, "2 passed, 0 failed\n");
    EXPECT_TRUE(std::filesystem::exists(f.store.path() / "tarnix.json")) << "reading storage must not change it";
    // A query must not set the damaged file aside under another name either.
    EXPECT_FALSE(std::filesystem::exists(f.store.path() / "tarnix.corrupt"));
}

TEST(DriverState, ShotWritesAPng) {
    DriverFixture f;
    const auto file = f.store.path() / "stage.png";
    // The path is quoted because a temporary folder may have a space in its name, which would
    // split it into two words.
    ScriptResult result = f.run("shot \"" + file.string() + "\"\n");
    ASSERT_EQ(result.status, 0) << result.output;
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file begins with a byte that is not text, followed by these three letters, so the
    // comparison starts at the second byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

}  // namespace
