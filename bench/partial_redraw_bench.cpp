// What the window spends on a room where only the clock moves: a look at
// the unchanged picture (every game tick), and drawing again the regions a
// second of the clock changes (once a second).

#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "runtime/art_loader.h"
#include "runtime/picture_watch.h"
#include "runtime/stage.h"
#include "game/game.h"

namespace {

// Both timings start from one set-up: a headless game is played to a room, a watch looks at its
// clips and the picture is drawn into a software canvas. One loop then only asks the watch what
// has changed. The other moves the game on by a second and hands the watch's regions to the
// renderer. Without fonts a benchmark is skipped before any room is built.
const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

// The first room of a new game, its clock running, drawn once.
struct ClockRoom {
    // Members go in reverse order, so the game is gone before the folder it stores into.
    platform::TempFolder store;
    driver::HeadlessGame game{gameArt(), {store.path(), false, 0}};
    render::SoftwareCanvas canvas{rt::kStageWidth, rt::kStageHeight};
    // Filled in the constructor body, text first, because the renderer is built on it.
    std::optional<sdl::TextPainter> text;
    std::optional<render::StageRenderer> renderer;
    rt::PictureWatch watch;

    explicit ClockRoom(const sdl::FontFiles& fonts) {
        rt::Stage& stage = game.stage();
        stage.advanceBy(8000);
        auto& root = stage.context<game::Game>();
        root.beginPlay();
        root.screen.root().gotoAndStop(4);
        stage.advanceBy(3000);
        text.emplace(fonts);
        renderer.emplace(canvas.drawn(), *text, render::Edges::Feathered);
        // No tick runs between this look and the draw, so the watch and the canvas start from the
        // same picture.
        watch.look(stage.root());
        renderer->draw(stage);
    }
};

void LookAtStillRoom(benchmark::State& state) {
    std::string error;
    auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    if (!fonts) return state.SkipWithError(error.c_str());
    ClockRoom room(*fonts);
    for (auto _ : state) benchmark::DoNotOptimize(room.watch.look(room.game.stage().root()).none());
}

void RedrawASecondOfTheClock(benchmark::State& state) {
    std::string error;
    auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    if (!fonts) return state.SkipWithError(error.c_str());
    ClockRoom room(*fonts);
    rt::Stage& stage = room.game.stage();
    std::int64_t pixels = 0;
    for (auto _ : state) {
        // The game's own second of ticks stays out of the time.
        state.PauseTiming();
        stage.advanceBy(1000);
        state.ResumeTiming();
        rt::PictureChange change = room.watch.look(stage.root());
        for (const render::PixelRect& r : room.renderer->drawRegions(stage, change.regions, room.watch))
            pixels += static_cast<std::int64_t>(r.w) * r.h;
    }
    // The summed rectangle areas are divided by the iterations, giving pixels per redraw.
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

BENCHMARK(LookAtStillRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawASecondOfTheClock)->Unit(benchmark::kMicrosecond);

}  // namespace
