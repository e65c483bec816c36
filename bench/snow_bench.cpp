// The snow with its defaults (1,024 flakes on a 960 x 640 stage): one tick,
// drawing it in software, and rendering the flake pictures of the 32 depths;
// and the two screens it falls on, drawn whole at the stage's size and at a
// common phone's pixels.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "driver/headless_game.h"
#include "effects/flake_pictures.h"
#include "effects/snow_effect.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "runtime/art_loader.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"

namespace {

// A bare stage with the snow built on it, falling for a while.
struct SnowStage {
    rt::ArtLibrary art;
    rt::ClassRegistry classes;
    platform::Services services;
    std::unique_ptr<rt::Stage> stage;
    game::SnowEffect* snow = nullptr;

    SnowStage() {
        rt::Symbol root;
        root.name = "Root";
        art.add(root);
        stage = std::make_unique<rt::Stage>(art, classes);
        stage->start("Root");
        auto made = std::make_shared<game::SnowEffect>(rt::ClipInit{stage.get(), nullptr, "snow"}, services);
        snow = made.get();
        stage->root().addChild(made);
        snow->componentInspectorSetting(false);
        stage->runTicks(90);
    }
};

void SnowTick(benchmark::State& state) {
    SnowStage snow;
    for (auto _ : state) snow.stage->runTicks(1);
    state.counters["flakes"] = snow.snow->flakeCount();
}
BENCHMARK(SnowTick);

void SnowDrawSoftware(benchmark::State& state) {
    std::string error;
    auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    if (!fonts) return state.SkipWithError(error.c_str());
    SnowStage snow;
    render::SoftwareCanvas canvas(rt::kStageWidth, rt::kStageHeight);
    sdl::TextPainter text(*fonts);
    render::StageRenderer renderer(canvas.drawn(), text, render::Edges::Feathered);
    for (auto _ : state) {
        renderer.draw(*snow.stage);
        snow.stage->runTicks(1);
    }
}
BENCHMARK(SnowDrawSoftware)->Unit(benchmark::kMillisecond);

void SnowDepthPictures(benchmark::State& state) {
    const game::FlakeSample sample = game::defaultFlakeSample();
    for (auto _ : state)
        for (int depth = 0; depth < game::kSnowDepths; ++depth)
            benchmark::DoNotOptimize(game::renderFlake(sample, depth, 0.4));
}
BENCHMARK(SnowDepthPictures)->Unit(benchmark::kMillisecond);

}  // namespace

// The loader (at 1 s) and the menu (at 9 s, its sky loaded) of the game's
// own art, snow included, at a width and height.
struct SnowyScreen {
    platform::TempFolder store;
    driver::HeadlessGame headless;
    render::SoftwareCanvas canvas;
    sdl::TextPainter text;
    render::StageRenderer renderer;

    SnowyScreen(const rt::ArtLibrary& art, const sdl::FontFiles& fonts, const benchmark::State& state)
        : headless(art, {store.path(), false, 0}, {}, SIXROOMS_ASSETS_DIR),
          canvas(static_cast<int>(state.range(1)), static_cast<int>(state.range(2))),
          text(fonts),
          renderer(canvas.drawn(), text, render::Edges::Feathered) {
        headless.stage().advanceBy(static_cast<double>(state.range(0)));
    }
    rt::Stage& stage() { return headless.stage(); }
    const char* name() { return stage().root().currentFrame() == 1 ? "loader" : "menu"; }
};

const rt::ArtLibrary& snowyArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

// The whole screen drawn afresh.
void DrawSnowyScreen(benchmark::State& state) {
    std::string error;
    auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    if (!fonts) return state.SkipWithError(error.c_str());
    SnowyScreen screen(snowyArt(), *fonts, state);
    state.SetLabel(screen.name());
    screen.renderer.draw(screen.stage());
    for (auto _ : state) screen.renderer.draw(screen.stage());
}

void SnowyScreens(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1000, 9000}, {960}, {640}})
        ->ArgsProduct({{1000, 9000}, {2400}, {1080}})
        ->ArgNames({"ms", "width", "height"})
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(DrawSnowyScreen)->Apply(SnowyScreens);
