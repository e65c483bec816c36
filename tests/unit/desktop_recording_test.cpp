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
#include "driver/headless_game.h"
#include "driver/query.h"
#include "driver/script_lexer.h"
#include "driver/tap_point.h"
#include "driver/value.h"
#include "platform/common/file_record.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl/desktop_device.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/recorded_session.h"
#include "platform/sdl/session_replay.h"
#include "platform/sdl/session_recorder.h"
#include "runtime/art_loader.h"
#include "state/saved_record.h"

namespace {

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

constexpr SDL_Point kWindow{rt::kStageWidth, rt::kStageHeight};

// One run of the program in a "window": its device and pointer input, both
// recording, on a launch of the game under stand-ins.
struct WindowRun {
    desktop::DesktopDevice device;
    desktop::PointerInput pointer;

    WindowRun(driver::HeadlessGame& game, desktop::SessionRecorder& recorder) : pointer(game.stage(), &recorder) {
        recorder.followTime(game.stage());
        device.setEventSink(game.device().eventSink());
        device.recordTo(&recorder);
    }
};

// The player's hand on the live game, in whole milliseconds as the window's clock runs.
class RecordedSession {
public:
    RecordedSession() : live_(gameArt(), {liveStore_.path(), false, 7}), recorder_(script_) {
        recorder_.begin(7);
        run_ = std::make_unique<WindowRun>(live_, recorder_);
    }

    void wait(double ms) { live_.stage().advanceTo(live_.stage().now() + ms); }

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

    // The window closes and the program is started again, recording on.
    void closeAndStartAgain() {
        device().closeWindow();
        live_.relaunch();
        recorder_.relaunched();
        run_ = std::make_unique<WindowRun>(live_, recorder_);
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
    platform::TempFolder liveStore_;
    driver::HeadlessGame live_;
    std::ostringstream script_;
    desktop::SessionRecorder recorder_;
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
        if (line.rfind("key ", 0) == 0 || line == "activate" || line == "deactivate" || line == "relaunch")
            lines.push_back(std::to_string(now) + " " + line);
    }
    return lines;
}

// The window's replay: each run on a new launch, the window's frames 17 ms
// apart, until the last step of the run is played; what reaches the device
// is recorded again.
void replayInFrames(const desktop::RecordedSession& recording, const std::filesystem::path& store,
                    std::string& label, desktop::SessionRecorder& again) {
    driver::HeadlessGame game(gameArt(), {store, false, recording.seed});
    for (std::size_t run = 0; run < recording.runs.size(); ++run) {
        if (run > 0) {
            game.relaunch();
            again.relaunched();
        }
        again.followTime(game.stage());
        desktop::DesktopDevice device;
        device.setEventSink(game.device().eventSink());
        device.recordTo(&again);
        const auto& steps = recording.runs[run];
        desktop::SessionReplay replay(steps, run + 1 < recording.runs.size());
        const double end = steps.empty() ? 0 : steps.back().atMs;
        for (double frame = 17; frame < end + 17 && !replay.runOver(); frame += 17)
            replay.advanceTo(game.stage(), device, std::min(frame, end));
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
    std::string error, label;
    auto recording = desktop::readRecording(in, error);
    ASSERT_TRUE(recording) << error;
    ASSERT_EQ(recording->runs.size(), 2u);
    platform::TempFolder windowStore;
    std::ostringstream rerecorded;
    desktop::SessionRecorder again(rerecorded);
    replayInFrames(*recording, windowStore.path(), label, again);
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

TEST(Recording, TheWindowRefusesALineThatIsNoPartOfARecordingWithItsNumber) {
    for (const char* text : {"seed 1\nwait 10\ntap play_btn\n", "seed 1\nwait 10\nkey volume-up\n",
                             "seed 1\nwait 10\npress-at 3 x\n", "wait 5\nrelease\nseed 1\n"}) {
        SCOPED_TRACE(text);
        std::istringstream in(text);
        std::string error;
        EXPECT_FALSE(desktop::readRecording(in, error));
        EXPECT_EQ(error.substr(0, 2), "3:");
    }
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
