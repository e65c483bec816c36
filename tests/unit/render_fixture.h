/*
 * Builds art in memory, draws it through the real stage renderer and lets tests compare single
 * pixels. A test first fills the root symbol and the library, then calls start() if it needs live
 * clips to change, then draw(), which starts the stage itself when none exists. Stage, library and
 * text painter last for the whole test, while each draw replaces the canvas. What is added to the
 * root symbol after the start therefore needs a new stage.
 */
#pragma once
// Draws small art libraries built in code with the renderer into a software
// canvas, its text set by SDL2_ttf, and reads back pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"

namespace testing_render {

constexpr rt::Color kWhite{255, 255, 255, 255};
constexpr rt::Color kRed{255, 0, 0, 255};
constexpr rt::Color kBlue{0, 0, 255, 255};
constexpr rt::Color kGreen{0, 160, 0, 255};
constexpr rt::Color kBlack{0, 0, 0, 255};

// The shape has a fill and no stroke, and is there on frame 1 only, the one frame these tests
// draw.
inline rt::Shape filled(rt::ShapeKind kind, float x, float y, float w, float h, rt::Color fill) {
    rt::Shape s;
    s.kind = kind;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fill = fill;
    s.frames = {1, 1};
    return s;
}

inline rt::Shape rect(float x, float y, float w, float h, rt::Color fill) {
    return filled(rt::ShapeKind::Rect, x, y, w, h, fill);
}

// The key is taken by value because its frame is overwritten: whatever the caller left there, the
// placement starts at frame 1.
inline rt::Placement placed(const std::string& name, const std::string& symbol, int depth, rt::Keyframe key) {
    rt::Placement p;
    p.name = name;
    p.symbol = symbol;
    p.frames = {1, 1};
    p.depth = depth;
    key.frame = 1;
    p.keys.push_back(key);
    return p;
}

inline rt::Keyframe at(float x, float y) {
    rt::Keyframe k;
    k.x = x, k.y = y;
    return k;
}

// The largest difference of the three colour channels; alpha is left out. (128, 128, 255) against
// (127, 120, 255) gives 8.
inline int distance(rt::Color a, rt::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline std::string describe(rt::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The root symbol is "Root"; tests add shapes, text fields and children to
// it, and symbols for the children, then draw.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto found = sdl::findFontFiles(sdl::usualFontFolders(), error);
        // Skipping in SetUp keeps the test body from running, so no test draws with the null text
        // painter.
        if (!found) GTEST_SKIP() << error;
        text = std::make_unique<sdl::TextPainter>(*found);
        rootSymbol.name = "Root";
    }

    rt::Symbol& symbol(const std::string& name, std::vector<rt::Shape> shapes) {
        rt::Symbol s;
        s.name = name;
        s.shapes = std::move(shapes);
        return art.add(std::move(s));
    }

    // Makes the stage from what was added; clips can then be changed by code.
    rt::Clip& start() {
        art.add(rootSymbol);
        stage = std::make_unique<rt::Stage>(art, classes);
        stage->start("Root");
        return stage->root();
    }

    render::SoftwareCanvas& draw(int width = rt::kStageWidth, int height = rt::kStageHeight, int samples = 1) {
        if (!stage) start();
        // The former canvas is destroyed here, so a reference returned by an earlier draw must not
        // be used again.
        canvas = std::make_unique<render::SoftwareCanvas>(width, height, samples);
        render::StageRenderer renderer(canvas->drawn(), *text, render::Edges::Feathered);
        renderer.draw(*stage);
        canvas->resolve();
        return *canvas;
    }

    rt::Color pixel(int x, int y) const { return canvas->pixel(x, y); }

    std::unique_ptr<sdl::TextPainter> text;
    // Library and registry stand before the stage built from them: members are destroyed in
    // reverse order, so the stage goes first.
    rt::ArtLibrary art;
    rt::ClassRegistry classes;
    rt::Symbol rootSymbol;
    std::unique_ptr<rt::Stage> stage;
    std::unique_ptr<render::SoftwareCanvas> canvas;
};

}  // namespace testing_render

// A failure evaluates both colours a second time for the message, so pass expressions without side
// effects. A braced colour needs parentheses around it, or its commas split the macro's arguments.
#define EXPECT_NEAR_COLOR(actual, expected, tolerance)                                                   \
    EXPECT_LE(testing_render::distance((actual), (expected)), (tolerance))                               \
        << "got " << testing_render::describe(actual) << ", wanted " << testing_render::describe(expected)
