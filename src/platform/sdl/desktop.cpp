#include "platform/sdl/desktop.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <iostream>
#include <stdexcept>

#include "platform/common/file_store.h"
#include "platform/common/temp_folder.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/logging_browser.h"
#include "platform/headless/logging_sound.h"
#include "platform/headless/switchable_network.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl_media/file_assets.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/recorded_session.h"
#include "platform/sdl/recording_file.h"
#include "platform/sdl/session_replay.h"
#include "platform/sdl_media/shot.h"
#include "platform/sdl/window_icon.h"
#include "shell/session.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitle = "Six Rooms";

int fail(const std::string& message) {
    std::cerr << "sixrooms: " << message << "\n";
    return 2;
}

Uint32 windowFlags(const DesktopOptions& options) {
    return SDL_WINDOW_RESIZABLE | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int noDisplay(const std::string& why) {
    return fail("no display to open a window on (" + why + "); without one, run sixrooms --headless --script FILE");
}

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// No display is named for X11 or Wayland, nor a video driver chosen by hand.
bool noDisplayNamed() { return !named("DISPLAY") && !named("WAYLAND_DISPLAY") && !named("SDL_VIDEODRIVER"); }

// SDL falls back to drawing nowhere when no display is found; that counts as
// no display unless it was asked for by name (as benchmarks do).
bool drawsNowhere(const std::string& driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver == "offscreen" || driver == "dummy";
    return invisible && !(asked && driver == asked);
}

// Each run of the recording in turn, on a store of its own, until the window closes.
void replayInWindow(GameWindow& view, const rt::ArtLibrary& art, const RecordedSession& recording,
                    DesktopOptions options) {
    platform::TempFolder store;
    options.storeFolder = store.path();
    options.seed = recording.seed;
    for (std::size_t run = 0; run < recording.runs.size(); ++run) {
        DesktopServices services(options);
        game::Session session(art, services.services());
        SessionReplay replay(recording.runs[run], run + 1 < recording.runs.size());
        view.play(session, services, &replay);
        if (services.device().closedByPlayer()) return;
    }
}

int playInWindow(SDL_Window* window, const sdl::FontFiles& fonts, const rt::ArtLibrary& art, DesktopOptions options,
                 const std::optional<RecordedSession>& recorded) {
    if (recorded) {
        GameWindow view(window, fonts);
        replayInWindow(view, art, *recorded, options);
        return 0;
    }
    std::unique_ptr<RecordingFile> recording;
    if (!options.record.empty()) {
        std::string error;
        recording = openRecording(options.record, options.seed, error);
        if (!recording) return fail(error);
        options.seed = recording->seed;
    }
    GameWindow view(window, fonts);
    DesktopServices services(options);
    game::Session session(art, services.services());
    if (recording) {
        services.recordTo(recording->recorder.get());
        recording->recorder->followTime(session.stage());
    }
    view.play(session, services);
    return 0;
}

}  // namespace

int runWindow(const rt::ArtLibrary& art, const DesktopOptions& options) {
    std::string error;
    std::optional<RecordedSession> recorded;
    if (!options.replay.empty()) {
        std::ifstream in(options.replay);
        if (!in) return fail("cannot read the recording " + options.replay.string());
        recorded = readRecording(in, error);
        if (!recorded) return fail(options.replay.string() + " line " + error);
    }
    auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    if (!fonts) return fail(error);
    if (noDisplayNamed()) return noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return noDisplay(SDL_GetError());
    std::string driver = SDL_GetCurrentVideoDriver();
    if (drawsNowhere(driver)) {
        SDL_Quit();
        return noDisplay("SDL found only its " + driver + " video driver");
    }
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rt::kStageWidth,
                                          rt::kStageHeight, windowFlags(options));
    if (!window) {
        std::string why = SDL_GetError();
        SDL_Quit();
        return noDisplay(why);
    }
    setWindowIcon(window);
    int status = 0;
    try {
        status = playInWindow(window, *fonts, art, options, recorded);
    } catch (const std::exception& e) {
        status = fail(e.what());
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

int runShot(const rt::ArtLibrary& art, const DesktopOptions& options, const std::string& file, double afterMs) {
    try {
        // A store folder of its own, so the player's saved game neither shows
        // in the screenshot nor is touched by it; removed afterwards.
        std::unique_ptr<platform::TempFolder> scratch;
        if (options.storeFolder.empty()) scratch = std::make_unique<platform::TempFolder>();
        platform::LoggingSound sound;
        platform::FileStore store(scratch ? scratch->path() : options.storeFolder);
        platform::SwitchableNetwork network;
        platform::LoggingBrowser browser;
        platform::NoAdClient ads;
        platform::HeadlessDevice device;
        sdl::FileAssets assets(options.assets);
        platform::Services services{&sound, &store, &network, &browser, &ads, &device,
                                    platform::Settings::fromBuild(options.pages), &assets};
        game::Session session(art, services);
        session.start();
        session.stage().advanceTo(afterMs);
        std::string error;
        if (!sdl::writeStagePng(session.stage(), file, error)) return fail(error);
        return 0;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

}  // namespace desktop
