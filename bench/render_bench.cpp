// Drawing a full screen as the game's screens are made: a background, 300
// shapes of every kind and 40 text fields; into the software surface, and
// with the window's renderer where there is a display.

#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"

namespace {

// A one-frame symbol is built in code, with a gradient background, a grid of shapes and a layer of
// text fields, and a stage is started on it. One shared routine draws that stage over and over
// into a software canvas, and the three benchmarks differ only in the sample count and edge style
// they pass. No ticks run between frames, so each iteration draws the same picture. The grid fills
// the stage: 20 x 48 is 960 wide, and 15 x 42 plus the 10 left at the top is 640 high.
constexpr int kColumns = 20, kRows = 15;  // 300 cells of 48 x 42
constexpr int kTextFields = 40;

// The remainder is taken before the offset is added, so the channels stay within 40-239, 60-239
// and 90-249 and fit a byte. Cell 6 gives 62, 198, 196.
rt::Color colourOf(int i) {
    return {static_cast<std::uint8_t>(40 + i * 37 % 200), static_cast<std::uint8_t>(60 + i * 53 % 180),
            static_cast<std::uint8_t>(90 + i * 71 % 160), 255};
}

// x and y are the cell's corner on the stage; gradient ends and points are given in those same
// coordinates, not relative to the shape's box.
rt::Shape cellShape(int i, float x, float y) {
    rt::Shape s;
    s.frames = {1, 1};
    s.x = x + 4, s.y = y + 4, s.w = 40, s.h = 34;
    s.fill = colourOf(i);
    switch (i % 6) {
        case 0: s.kind = rt::ShapeKind::Rect; break;
        case 1: s.kind = rt::ShapeKind::RoundRect, s.radius = 8, s.stroke = rt::Color{0, 0, 0, 255}, s.strokeWidth = 2; break;
        case 2: s.kind = rt::ShapeKind::Ellipse; break;
        case 3:
            s.kind = rt::ShapeKind::Rect;
            s.gradient = rt::Gradient{{x, y}, {x + 48, y + 42}, colourOf(i), colourOf(i + 3), {}};
            break;
        case 4:
            s.kind = rt::ShapeKind::Polygon;
            // The third point is pulled up to y + 28, which makes the outline concave.
            s.points = {{x + 24, y + 2}, {x + 46, y + 40}, {x + 24, y + 28}, {x + 2, y + 40}};
            break;
        case 5:
            s.kind = rt::ShapeKind::Line;
            s.points = {{x + 4, y + 38}, {x + 24, y + 4}, {x + 44, y + 38}};
            s.stroke = colourOf(i), s.strokeWidth = 3;
            break;
    }
    // 5 and 6 share no factor, so the 60 translucent cells are spread evenly, ten to each case
    // above.
    if (i % 5 == 0) s.alpha = 0.6f;
    return s;
}

// Four columns and ten rows: field 39 sits at 730, 584 and ends at 950, 612, still on the stage.
rt::TextFieldDef field(int i) {
    rt::TextFieldDef f;
    f.name = "t" + std::to_string(i);
    f.frames = {1, 1};
    f.x = static_cast<float>(i % 4) * 240 + 10, f.y = static_cast<float>(i / 4) * 64 + 8, f.w = 220, f.h = 28;
    f.fontSize = 18;
    f.bold = i % 3 == 0;
    f.color = {20, 20, 20, 255};
    // The cast needs the enum to have values 0 to 2; bold falls on the fields with value 0.
    f.align = static_cast<rt::TextAlign>(i % 3);
    f.text = "Room " + std::to_string(i) + ": 00:" + std::to_string(10 + i);
    return f;
}

struct Screen {
    // The art and the classes are declared before the stage, so they outlive it.
    rt::ArtLibrary art;
    rt::ClassRegistry classes;
    std::unique_ptr<rt::Stage> stage;

    Screen() {
        rt::Symbol root;
        root.name = "Root";
        rt::Shape background;
        background.frames = {1, 1};
        background.w = rt::kStageWidth, background.h = rt::kStageHeight;
        background.gradient = rt::Gradient{{0, 0}, {0, rt::kStageHeight}, {20, 20, 40, 255}, {60, 40, 70, 255}, {}};
        root.shapes.push_back(background);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                root.shapes.push_back(cellShape(r * kColumns + c, static_cast<float>(c) * 48, static_cast<float>(r) * 42 + 10));
        for (int i = 0; i < kTextFields; ++i) root.texts.push_back(field(i));
        // The symbol is added once it is complete, and before start asks for it by name.
        art.add(root);
        stage = std::make_unique<rt::Stage>(art, classes);
        stage->start("Root");
    }
};

// An empty result means the state is already marked as skipped, so the caller has to return before
// its loop.
std::optional<sdl::FontFiles> fontsOrSkip(benchmark::State& state) {
    std::string error;
    auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    if (!fonts) state.SkipWithError(error.c_str());
    return fonts;
}

void drawInSoftware(benchmark::State& state, int samples, render::Edges edges) {
    Screen screen;
    auto fonts = fontsOrSkip(state);
    if (!fonts) return;
    render::SoftwareCanvas canvas(rt::kStageWidth, rt::kStageHeight, samples);
    sdl::TextPainter text(*fonts);
    render::StageRenderer renderer(canvas.drawn(), text, edges);
    for (auto _ : state) {
        // Resolving is part of the timed frame and comes before the pixel is read.
        renderer.draw(*screen.stage);
        canvas.resolve();
        benchmark::DoNotOptimize(canvas.pixel(480, 320));
    }
}

// With hard edges; with soft edges, as a window drawing in software and a
// screenshot draw; and soft edges drawn at twice the size and averaged down.
void BM_RenderSoftwareSharp(benchmark::State& state) { drawInSoftware(state, 1, render::Edges::Sharp); }
// Each variant changes one argument from the one before, so the gaps between the times show the
// cost of soft edges, then of supersampling.
void BM_RenderSoftwareFeathered(benchmark::State& state) { drawInSoftware(state, 1, render::Edges::Feathered); }
void BM_RenderSupersampled(benchmark::State& state) { drawInSoftware(state, 2, render::Edges::Feathered); }


}  // namespace

BENCHMARK(BM_RenderSoftwareSharp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSoftwareFeathered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderSupersampled)->Unit(benchmark::kMillisecond);
