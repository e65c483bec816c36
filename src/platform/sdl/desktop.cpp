/*
 * Runs the game in an SDL window, either live, optionally recorded, or as a replay. runWindow
 * checks the recording files, fonts and display in that order, then creates the window and hands
 * it to playInWindow. That function builds the view, the services and the session, or passes a
 * recording on to replayInWindow. Failures up to and during play end in fail, which prints one
 * line and gives exit status 2.
 */
#include "platform/sdl/desktop.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <iostream>
#include <stdexcept>

#include "driver/recording.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/recording_file.h"
#include "platform/sdl/session_replay.h"
#include "platform/sdl/window_icon.h"
#include "shell/session.h"

namespace desktop {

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
    // A variable set to an empty string counts as not set.
    return value && *value;
}

// No display is named for X11 or Wayland, nor a video driver chosen by hand.
bool noDisplayNamed() { return !named("DISPLAY") && !named("WAYLAND_DISPLAY") && !named("SDL_VIDEODRIVER"); }

// SDL falls back to drawing nowhere when no display is found; that counts as
// no display unless it was asked for by name (as benchmarks do).
bool drawsNowhere(const std::string& driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver == "offscreen" || driver == "dummy";
    // With SDL_VIDEODRIVER=dummy the dummy driver is accepted; with it unset, or naming another
    // driver, dummy counts as no display.
    return invisible && !(asked && driver == asked);
}

// Each run of the recording in turn, on a store of its own, until the window closes.
void replayInWindow(GameWindow& view, const rt::ArtLibrary& art, const driver::Recording& recording,
                    DesktopOptions options) {
    // Made once outside the loop, so all runs share the folder and a later run finds what an
    // earlier one saved, while the player's own store stays out of it.
    platform::TempFolder store;
    options.storeFolder = store.path();
    for (std::size_t run = 0; run < recording.size(); ++run) {
        options.seed = recording[run].seed;
        // Services and session are built anew for each run with that run's seed; the session is
        // declared second, so it is destroyed before the services it was given.
        DesktopServices services(options);
        game::Session session(art, services.services());
        const bool last = run + 1 == recording.size();
        SessionReplay replay(recording[run], !last);
        view.play(session, services, &replay);
        // Closing the window skips the remaining runs as well as the end display.
        if (services.device().closedByPlayer()) return;
        if (last) view.showReplayEnd(session);
    }
}

int playInWindow(SDL_Window* window, const sdl::FontFiles& fonts, const rt::ArtLibrary& art, const DesktopOptions& options,
                 const std::optional<driver::Recording>& recorded, RecordingFile* recording) {
    // A local of this function, so it is gone before runWindow destroys the window and shuts SDL
    // down.
    GameWindow view(window, fonts);
    if (recorded) {
        replayInWindow(view, art, *recorded, options);
        return 0;
    }
    DesktopServices services(options);
    game::Session session(art, services.services());
    if (recording) {
        // Attached before play starts, so input is recorded from the beginning.
        services.recordTo(&recording->recorder());
        recording->recorder().followTime(session.stage());
    }
    view.play(session, services);
    // Reached only when play returns normally; an exception skips the commit.
    if (recording) recording->commit();
    return 0;
}

}  // namespace

int runWindow(const rt::ArtLibrary& art, const DesktopOptions& options) {
    // What the command line names is checked before a window opens.
    std::optional<driver::Recording> recorded;
    std::unique_ptr<RecordingFile> recording;
    try {
        // The replay is read first, so if it is refused no RecordingFile has been created yet.
        if (!options.replay.empty()) recorded = driver::readRecordingFile(options.replay);
        if (!options.record.empty()) recording = std::make_unique<RecordingFile>(options.record, options.seed);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    std::string error;
    auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    if (!fonts) return fail(error);
    if (noDisplayNamed()) return noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return noDisplay(SDL_GetError());
    // Kept as a string of its own because the message below needs the name after SDL_Quit.
    std::string driver = SDL_GetCurrentVideoDriver();
    if (drawsNowhere(driver)) {
        SDL_Quit();
        return noDisplay("SDL found only its " + driver + " video driver");
    }
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rt::kStageWidth,
                                          rt::kStageHeight, windowFlags(options));
    if (!window) {
        // Copied before SDL_Quit, which may do away with SDL's error text.
        std::string why = SDL_GetError();
        SDL_Quit();
        return noDisplay(why);
    }
    setWindowIcon(window);
    int status = 0;
    // Exceptions stop here, so the window and SDL are shut down whether play succeeds or fails.
    try {
        status = playInWindow(window, *fonts, art, options, recorded, recording.get());
    } catch (const std::exception& e) {
        status = fail(e.what());
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

}  // namespace desktop
