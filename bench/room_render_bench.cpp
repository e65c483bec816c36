// Drawing the game's own rooms, as the software path draws a window: each
// room frame with 20 held items in the bar, soft edges, shadows and
// materials as the art has them, at the stage's size and at 2400 x 1080.

#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "runtime/art_loader.h"
#include "runtime/stage.h"
#include "game/game.h"

namespace {

const rt::ArtLibrary& roomArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

constexpr int kHeldItems = 20;

void DrawRoom(benchmark::State& state) {
    std::string error;
    auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    if (!fonts) return state.SkipWithError(error.c_str());
    platform::TempFolder store;
    driver::HeadlessGame headless(roomArt(), {store.path(), false, 0});
    rt::Stage& stage = headless.stage();
    stage.advanceBy(8000);
    auto& ads = stage.context<game::Game>();
    ads.beginPlay();
    for (int id = 1; id <= kHeldItems; ++id) ads.fields.array.push_back(id);
    ads.screen.root().gotoAndStop(static_cast<int>(state.range(0)));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    stage.advanceBy(2000);  // the items have flown in
    render::SoftwareCanvas canvas(width, height);
    sdl::TextPainter text(*fonts);
    render::StageRenderer renderer(canvas.drawn(), text, render::Edges::Feathered);
    renderer.draw(stage);  // the meshes are cut once, on the first frame
    for (auto _ : state) {
        renderer.draw(stage);
        benchmark::DoNotOptimize(canvas.pixel(width / 2, height / 2));
    }
    state.SetLabel(ads.screen.root().currentLabel());
}

// Each room at the stage's size and at a common phone's pixels.
BENCHMARK(DrawRoom)
    ->ArgsProduct({benchmark::CreateDenseRange(4, 9, 1), {960}, {640}})
    ->ArgsProduct({benchmark::CreateDenseRange(4, 9, 1), {2400}, {1080}})
    ->ArgNames({"frame", "width", "height"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
