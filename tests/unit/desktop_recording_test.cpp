// Recording a session: what reaches the game through the window's own input
// path (SDL events through the pointer input, focus and keys through the
// desktop device) is written by the recorder, and the script it writes plays
// headless, from an empty store, to the same end: the same room, items,
// flags, score and saved game.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "driver/clip_path.h"
#include "driver/driver.h"
#include "driver/recording.h"
#include "driver/script_error.h"
#include "driver/headless_game.h"
#include "driver/query.h"
#include "driver/script_lexer.h"
#include "driver/tap_point.h"
#include "driver/value.h"
#include "platform/common/file_record.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl/desktop_device.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/recording_file.h"
#include "platform/sdl/session_replay.h"
#include "platform/sdl/session_recorder.h"
#include "runtime/art_loader.h"
#include "state/saved_record.h"

namespace {

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

const render::Viewport kWindow = render::Viewport::ofStage();

// One run of the program in a "window": its device and pointer input, both
// recording, on a launch of the game under stand-ins.
struct WindowRun {
    desktop::DesktopDevice device;
    desktop::PointerInput pointer;

    WindowRun(driver::HeadlessGame& game, desktop::SessionRecorder& recorder) : pointer(game.session(), &recorder) {
        recorder.followTime(game.stage());
        device.forwardTo(&game.session());
        device.recordTo(&recorder);
    }
};

// The player's hand on the live game, in whole milliseconds as the window's clock runs.
class RecordedSession {
public:
    RecordedSession() : live_(gameArt(), {liveStore_.path(), false, 7}) { record(); }

    void wait(double ms) { live_.session().step(live_.stage().now() + ms); }

    void mouse(Uint32 type, rt::Point at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(at.x);
            e.motion.y = static_cast<Sint32>(at.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(at.x);
            e.button.y = static_cast<Sint32>(at.y);
        }
        live_.stage().deliver([&] { run_->pointer.handle(e, kWindow); });
    }

    rt::Point pointOf(const std::string& path) {
        auto p = driver::tapPoint(driver::requireClip(live_.stage().root(), path));
        if (!p) throw std::runtime_error(path + " draws nothing");
        return *p;
    }

    // The mouse travels there in a few jumps, then clicks.
    void click(const std::string& path) {
        const rt::Point to = pointOf(path), from = live_.stage().pointer();
        for (float f : {0.3f, 0.7f, 1.f}) {
            mouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            wait(16);
        }
        mouse(SDL_MOUSEBUTTONDOWN, to);
        wait(80);
        mouse(SDL_MOUSEBUTTONUP, to);
    }

    desktop::DesktopDevice& device() { return run_->device; }

    // The window closes and the program is started again, recorded anew;
    // the two recordings, joined by a relaunch, make one of two runs.
    void closeAndStartAgain() {
        device().closeWindow();
        live_.relaunch();
        script_ << "relaunch\n";
        record();
    }

    driver::Value query(const std::string& line) {
        driver::Variables none;
        driver::ScriptArgs args(driver::tokenize(line), none);
        return driver::evaluate(live_, driver::readQuery(args));
    }

    // The script, closed by expectations of the live game's end state.
    std::string scriptWithEndState() {
        std::string script = script_.str();
        for (const char* q : {"label .", "frame .", "field score", "field array", "flag TopCount", "ended"})
            script += std::string("expect ") + q + " == " + driver::formatValue(query(q)) + "\n";
        return script;
    }

    std::string recorded() const { return script_.str(); }
    const std::filesystem::path& liveStore() const { return liveStore_.path(); }

private:
    void record() {
        recorder_ = std::make_unique<desktop::SessionRecorder>(script_);
        recorder_->begin(7);
        run_ = std::make_unique<WindowRun>(live_, *recorder_);
    }

    platform::TempFolder liveStore_;
    driver::HeadlessGame live_;
    std::ostringstream script_;
    std::unique_ptr<desktop::SessionRecorder> recorder_;
    std::unique_ptr<WindowRun> run_;
};

int replay(const std::string& script, const std::filesystem::path& store, std::string& report) {
    platform::TempFolder folder;
    const auto file = folder.path() / "session.script";
    std::ofstream(file) << script;
    std::ostringstream out, err;
    int status = driver::runHeadless(gameArt(), {file.string(), store, "none", 0, {}, {}}, out, err);
    report = out.str() + err.str();
    return status;
}

// The device's lines of a recording (keys, activation, relaunches), each
// with its virtual time in the run.
std::vector<std::string> deviceLinesWithTimes(const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream in(script);
    double now = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("wait ", 0) == 0) now += std::stod(line.substr(5));
        if (line == "relaunch") now = 0;
        if (line.rfind("key ", 0) == 0 || line == "activate" || line == "deactivate" || line == "relaunch" ||
            line.rfind("seed ", 0) == 0)
            lines.push_back(std::to_string(now) + " " + line);
    }
    return lines;
}

// The window's replay: each run on a new launch, the window's frames 17 ms
// apart, until the last step of the run is played; what reaches the device
// is recorded again.
void replayInFrames(const driver::Recording& recording, const std::filesystem::path& store, std::string& label,
                    std::ostringstream& rerecorded) {
    driver::HeadlessGame game(gameArt(), {store, false, recording.front().seed});
    std::unique_ptr<desktop::SessionRecorder> again;
    for (std::size_t run = 0; run < recording.size(); ++run) {
        if (run > 0) {
            game.relaunchWithSeed(recording[run].seed);
            rerecorded << "relaunch\n";
        }
        again = std::make_unique<desktop::SessionRecorder>(rerecorded);
        again->begin(recording[run].seed);
        again->followTime(game.stage());
        desktop::DesktopDevice device;
        device.forwardTo(&game.session());
        device.recordTo(again.get());
        const auto& steps = recording[run].steps;
        desktop::SessionReplay replay(recording[run], run + 1 < recording.size());
        const double end = steps.empty() ? 0 : steps.back().atMs;
        for (double frame = 17; frame < end + 17 && !replay.runOver(); frame += 17)
            replay.stepTo(game.session(), device, std::min(frame, end));
    }
    label = game.stage().root().currentLabel();
}

TEST(Recording, ASessionAcrossASaveAndARelaunchReplaysHeadlessToTheSameEnd) {
    RecordedSession session;
    session.wait(8000);
    session.click("play_btn");
    session.wait(900);
    session.click("next_btn");
    session.wait(2500);
    session.click("Right_btn");
    session.wait(700);
    session.device().keyPressed(platform::Key::Other);
    session.device().setActive(false);
    session.wait(1200);
    session.device().setActive(true);
    session.wait(300);
    session.closeAndStartAgain();  // saved on the way out
    session.wait(8000);
    session.click("loadbtn");
    session.wait(600);
    session.click("Left_btn");
    session.wait(450);
    session.click("Right_btn");
    session.wait(900);
    ASSERT_EQ(session.query("label ."), "f1");
    session.device().closeWindow();  // the last line: saved on the way out

    const std::string recorded = session.recorded();
    EXPECT_EQ(recorded.substr(0, 7), "seed 7\n");
    for (const char* line : {"\npress-at ", "\nmove-at ", "\nrelease\n", "\nkey other\n", "\ndeactivate\n",
                             "\nactivate\n", "\nrelaunch\n", "\nwait "})
        EXPECT_NE(recorded.find(line), std::string::npos) << line;

    platform::TempFolder replayStore;
    std::string report;
    EXPECT_EQ(replay(session.scriptWithEndState(), replayStore.path(), report), 0) << report;
    const platform::Value saved = platform::FileRecord::peek(session.liveStore(), game::kSavedGameStore);
    EXPECT_EQ(platform::FileRecord::peek(replayStore.path(), game::kSavedGameStore), saved);

    // Played in the window instead, frame by frame, it ends there too.
    std::istringstream in(recorded);
    std::string label;
    const driver::Recording recording = driver::readRecording(in);
    ASSERT_EQ(recording.size(), 2u);
    platform::TempFolder windowStore;
    std::ostringstream rerecorded;
    replayInFrames(recording, windowStore.path(), label, rerecorded);
    EXPECT_EQ(label, "f1");
    EXPECT_EQ(deviceLinesWithTimes(rerecorded.str()), deviceLinesWithTimes(recorded));
    EXPECT_EQ(platform::FileRecord::peek(windowStore.path(), game::kSavedGameStore), saved);
}

// A recording that no longer fits the game (a command this build does not
// know, a point far off the stage) stops at that line instead of playing on.
TEST(Recording, ALineThisBuildCannotPlayStopsTheReplayWithItsNumber) {
    struct Case {
        const char* what;
        const char* line;
    };
    const Case cases[] = {
        {"an unknown command", "swipe-at 10 10"},
        {"an unknown key", "key volume-up"},
        {"a point far off the stage", "press-at 5000 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::TempFolder store;
        std::string report;
        const std::string script = std::string("seed 3\nwait 8000\npress-at 480 320\n") + c.line + "\nrelease\n";
        EXPECT_EQ(replay(script, store.path(), report), 2);
        EXPECT_EQ(report.substr(0, 8), "ERROR 4:") << report;
    }
}

// The window reads a recording with the driver's script reader: the same
// errors, with the line's number, before any window opens.
TEST(Recording, TheWindowRefusesWhatIsNoRecordingWithTheDriversErrors) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"seed 1\nwait 10\ntap play_btn\n", "ERROR 3: tap is no line of a recording"},
        {"seed 1\nwait 10\nswipe-at 3 4\n", "ERROR 3: unknown command swipe-at"},
        {"seed 1\nwait 10\nkey volume-up\n", "ERROR 3: expected a key (back|menu|search|other), found volume-up"},
        {"seed 1\nwait 10\npress-at 3 x\n", "ERROR 3: "},
        {"seed 1\nwait -4\n", "ERROR 2: cannot wait a negative time"},
        {"seed 1\npress-at 5000 10\n", "ERROR 2: point 5000 10 is far outside the stage"},
        {"seed 1\nwait 5\nseed 2\n", "ERROR 3: seed starts the program afresh"},
        {"# a comment\nwait 5\nrelease\n", "ERROR 2: a recording begins with its seed line"},
        {"", "it is empty"},
        {"\n# nothing but a comment\n", "it is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        try {
            driver::readRecording(in);
            ADD_FAILURE() << "read as a recording";
        } catch (const driver::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()).find(c.error), 0u) << e.what();
        }
    }
    std::istringstream twoRuns("seed 4\nwait 5\nrelaunch\nseed 6\nwait 1\npress-at 1 2\n");
    const driver::Recording read = driver::readRecording(twoRuns);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].seed, 4u);
    EXPECT_EQ(read[1].seed, 6u);
    ASSERT_EQ(read[1].steps.size(), 1u);
    EXPECT_EQ(read[1].steps[0].atMs, 1);
}

// What `--replay` and `--record` name is checked before a window opens:
// each refusal names the file, exits 2 and opens no window.
TEST(Recording, ABadReplayOrRecordFileIsRefusedByNameBeforeAnyWindow) {
    platform::TempFolder folder;
    const auto noSeed = folder.path() / "no-seed.script";
    std::ofstream(noSeed) << "wait 10\npress-at 1 1\n";
    const auto missing = folder.path() / "missing.script";
    struct Case {
        const char* what;
        std::filesystem::path replay, record;
        std::string error;
    };
    const Case cases[] = {
        {"a folder to replay", folder.path(), {}, "cannot read the recording " + folder.path().string()},
        {"a file that is not there", missing, {}, "cannot read the recording " + missing.string()},
        {"an empty file", "/dev/null", {}, "the recording /dev/null cannot be played: it is empty"},
        {"no seed line", noSeed, {}, "the recording " + noSeed.string() + " cannot be played: ERROR 1: a recording begins with its seed line"},
        {"a folder to record into", {}, folder.path(), "cannot record into " + folder.path().string() + ": it is not a file"},
        {"a device to record into", {}, "/dev/full", "cannot record into /dev/full: it is not a file"},
        {"a folder that is not there", {}, missing / "deeper" / "x.script", "cannot write the recording "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop::DesktopOptions options;
        options.replay = c.replay;
        options.record = c.record;
        testing::internal::CaptureStderr();
        const int status = desktop::runWindow(gameArt(), options);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2);
        EXPECT_EQ(said.find("sixrooms: " + c.error), 0u) << said;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a temporary file is left";
}

// A recording replaces the file it is written to, whole, and only once the
// session is over: an old recording there is neither added to nor cut short.
TEST(Recording, ARecordingReplacesItsFileOnlyWhenTheSessionEnds) {
    platform::TempFolder folder;
    const auto file = folder.path() / "session.script";
    std::ofstream(file) << "seed 3\nwait 10\n";
    {
        desktop::RecordingFile recording(file, 8);
        recording.recorder().key(platform::Key::Back);
        std::ifstream old(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "seed 3\nwait 10\n");
        recording.commit();
    }
    std::ifstream now(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(now), {}), "seed 8\nkey back\n");
    {
        desktop::RecordingFile abandoned(file, 9);  // the program fails before the end
    }
    std::ifstream still(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(still), {}), "seed 8\nkey back\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Recording, ASeedStartsTheProgramAndOnlyFromAFreshLaunch) {
    platform::TempFolder store;
    std::string report;
    EXPECT_EQ(replay("seed 5\nwait 100\nseed 6\n", store.path(), report), 2);
    EXPECT_EQ(report.substr(0, 8), "ERROR 3:") << report;
    EXPECT_EQ(replay("wait 100\nrelaunch\nseed 6\nwait 8000\nexpect label . == \"playpage\"\n", store.path(), report), 0)
        << report;
}

}  // namespace
