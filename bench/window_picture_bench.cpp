// One picture as the window makes it on the screens that move all over: a
// game tick, a look at what changed, and the changed regions drawn (over
// the backdrop kept under what moves). The loader and the menu under the
// snow, and the level-complete sequence, at the stage's size and at a
// common phone's pixels.

#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "driver/headless_game.h"
#include "driver/script_runner.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "runtime/art_loader.h"
#include "runtime/picture_watch.h"

namespace {

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

// Played to where each screen shows: the loader, the menu with its sky
// loaded, the last room's exit door opened into the level-complete sequence.
const char* const kScreens[] = {
    "wait 1000\n",
    "wait 9000\n",
    "wait 8000\ntap play_btn\nwait 900\ntap next_btn\nset flag lastFrame 9\nset flag key_hitted1 true\n"
    "deactivate\nactivate\nrelaunch\nwait 8000\ntap loadbtn\nwait 3300\n",
};
const char* const kScreenNames[] = {"loader", "menu", "level complete"};

void WindowPicture(benchmark::State& state) {
    std::string error;
    auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    if (!fonts) return state.SkipWithError(error.c_str());
    platform::TempFolder store;
    driver::HeadlessGame game(gameArt(), {store.path(), false, 0}, {}, SIXROOMS_ASSETS_DIR);
    std::istringstream script(kScreens[state.range(0)]);
    std::ostringstream out;
    if (driver::runScript(game, script, out) != 0) return state.SkipWithError(out.str().c_str());
    rt::Stage& stage = game.stage();
    render::SoftwareCanvas canvas(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    sdl::TextPainter text(*fonts);
    render::StageRenderer renderer(canvas.drawn(), text, render::Edges::Feathered);
    rt::PictureWatch watch;
    std::int64_t pixels = 0;
    auto picture = [&] {
        stage.runTicks(1);
        rt::PictureChange change = watch.look(stage.root());
        if (change.whole) return renderer.draw(stage);
        if (change.none()) return;
        for (const render::PixelRect& r : renderer.drawRegions(stage, change.regions, watch))
            pixels += static_cast<std::int64_t>(r.w) * r.h;
    };
    for (int i = 0; i < 6; ++i) picture();  // a backdrop, and what lies above the moving layer, are kept by now
    pixels = 0;
    for (auto _ : state) picture();
    state.SetLabel(kScreenNames[state.range(0)]);
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

// The level-complete sequence runs about two seconds: 30 pictures each run.
BENCHMARK(WindowPicture)
    ->ArgsProduct({{0, 1, 2}, {960}, {640}})
    ->ArgsProduct({{0, 1, 2}, {2400}, {1080}})
    ->ArgNames({"screen", "width", "height"})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
