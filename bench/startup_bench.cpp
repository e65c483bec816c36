// Start-up of the window: from starting SDL's video to the first frame of
// the game drawn and shown, with the project's art. Uses the display in
// DISPLAY (e.g. Xvfb) or else SDL's offscreen driver; the label says which.

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/sdl/desktop_services.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/window_icon.h"
#include "runtime/art_loader.h"
#include "shell/session.h"

namespace {

namespace fs = std::filesystem;

// SIXROOMS_ART if set, else the source tree's art.
fs::path artFolder() {
    const char* env = std::getenv("SIXROOMS_ART");
    return env && *env ? fs::path(env) : fs::path(SIXROOMS_SOURCE_DIR) / "art";
}

void chooseVideoDriver() {
    const char* display = std::getenv("DISPLAY");
    if (!(display && *display) && !std::getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// One start-up, timed up to the first frame shown; the tear-down is not timed.
void startOnce(benchmark::State& state, const rt::ArtLibrary* preloaded, const sdl::FontFiles& fonts,
               const fs::path& store) {
    rt::ArtLibrary loaded;
    if (!preloaded) loaded = rt::loadArtLibrary(artFolder());
    const rt::ArtLibrary& art = preloaded ? *preloaded : loaded;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("Six Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rt::kStageWidth,
                                          rt::kStageHeight, SDL_WINDOW_RESIZABLE);
    if (!window) {
        state.SkipWithError(SDL_GetError());
        SDL_Quit();
        return;
    }
    desktop::setWindowIcon(window);
    {
        desktop::GameWindow view(window, fonts);
        desktop::DesktopOptions options;
        options.assets = fs::path(SIXROOMS_SOURCE_DIR) / "assets";
        options.storeFolder = store;
        desktop::DesktopServices services(options);
        game::Session session(art, services.services());
        session.start();
        view.present(session);
        state.PauseTiming();
        state.SetLabel(SDL_GetCurrentVideoDriver());
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    state.ResumeTiming();
}

void runStartUps(benchmark::State& state, bool includeArt) {
    chooseVideoDriver();
    std::string error;
    auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    if (!fonts) {
        state.SkipWithError(error.c_str());
        return;
    }
    fs::path store = fs::temp_directory_path() / "sixrooms-startup-bench";
    std::unique_ptr<rt::ArtLibrary> art;
    try {
        rt::ArtLibrary checked = rt::loadArtLibrary(artFolder());
        if (!includeArt) art = std::make_unique<rt::ArtLibrary>(std::move(checked));
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("broken art: ") + e.what()).c_str());
        return;
    }
    for (auto _ : state) startOnce(state, art.get(), *fonts, store);
    fs::remove_all(store);
}

// Window, renderer, fonts, services, game start and first frame.
void BM_WindowToFirstFrame(benchmark::State& state) { runStartUps(state, false); }
// The same, reading the art library first, as the program does.
void BM_ArtAndWindowToFirstFrame(benchmark::State& state) { runStartUps(state, true); }

}  // namespace

BENCHMARK(BM_WindowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ArtAndWindowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
