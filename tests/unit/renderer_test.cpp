// The renderer: what lands on which pixel for shapes, transforms,
// alpha, visibility, gradients, text, filters and the stretch to the output.

#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "render/shape_outline.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl_media/shot.h"
#include "render/triangulate.h"
#include "render_fixture.h"

using namespace testing_render;

namespace {

struct Probe {
    const char* what;
    int x, y;
    rt::Color expected;
};

// Positions are canvas pixels, which equal stage points only at the default 960 x 640. The default
// tolerance leaves room for rounding when colours are blended into 8 bits.
void expectProbes(const render::SoftwareCanvas& canvas, const std::vector<Probe>& probes, int tolerance = 3) {
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_NEAR_COLOR(canvas.pixel(p.x, p.y), p.expected, tolerance);
    }
}

// Columns of `row` where the pixel is darker than near-white: where text ink lies.
std::vector<int> inkColumns(const render::SoftwareCanvas& canvas, int row, int from, int to) {
    // Scans the 25 lines from row - 12 to row + 12, so a column counts wherever in that band its
    // ink lies. The threshold of 80 passes over the faintest edge pixels.
    std::vector<int> out;
    for (int x = from; x < to; ++x)
        for (int y = row - 12; y <= row + 12; ++y)
            if (distance(canvas.pixel(x, y), kWhite) > 80) {
                // One hit is enough: each column is listed once and in rising order, so front()
                // and back() are the left and right ends of the ink.
                out.push_back(x);
                break;
            }
    return out;
}

}  // namespace

TEST_F(RenderTest, ShapesLandWhereTheirClipsPutThem) {
    rootSymbol.shapes.push_back(rect(100, 100, 200, 100, kRed));
    rt::Shape disc = filled(rt::ShapeKind::Ellipse, 400, 100, 100, 100, kBlue);
    rootSymbol.shapes.push_back(disc);
    // A bar 50 x 10, doubled and turned a quarter: it stands 20 wide and 100 tall, left of x 500.
    symbol("Bar", {rect(0, 0, 50, 10, kGreen)});
    rt::Keyframe turned = at(500, 300);
    // The clip's origin stays at (500, 300). The bar's length of 50 becomes 100 downwards, y 300
    // to 400, and its height of 10 becomes 20 to the left, x 480 to 500.
    turned.rotation = 90, turned.scaleX = 2, turned.scaleY = 2;
    rootSymbol.placements.push_back(placed("bar", "Bar", 1, turned));
    draw();
    // The bar is probed at y 390 because an undoubled one would end at y 350. The ellipse's corner
    // probe lies 45 px from the centre both ways, and 0.9² + 0.9² = 1.62 is beyond the curve.
    expectProbes(*canvas, {{"inside the rect", 150, 150, kRed},
                           {"right of the rect", 320, 150, kWhite},
                           {"below the rect", 150, 215, kWhite},
                           {"centre of the ellipse", 450, 150, kBlue},
                           {"ellipse's box corner, outside the curve", 405, 105, kWhite},
                           {"turned bar", 490, 390, kGreen},
                           {"where the bar would lie unturned", 560, 305, kWhite},
                           {"background", 900, 600, kWhite}});
}

TEST_F(RenderTest, ConcavePolygonKeepsItsNotch) {
    rt::Shape arrow;
    arrow.kind = rt::ShapeKind::Polygon;
    // The third point pulls the lower edge up to y 260. At y 320 only two thin wings remain, x 310
    // to 325 and x 475 to 490, and x 400 between them is outside.
    arrow.points = {{400, 140}, {500, 340}, {400, 260}, {300, 340}};
    arrow.fill = kBlue;
    arrow.frames = {1, 1};
    rootSymbol.shapes.push_back(arrow);
    draw();
    expectProbes(*canvas, {{"body", 400, 220, kBlue}, {"left wing", 317, 320, kBlue}, {"right wing", 483, 320, kBlue},
                           {"notch", 400, 320, kWhite}});
}

TEST_F(RenderTest, StrokesFollowTheOutlineAndLeaveTheInsideAlone) {
    rt::Shape frame = rect(100, 100, 200, 200, kRed);
    // rect() always sets a fill; without the reset the inside would be red and not the background.
    frame.fill.reset();
    frame.stroke = kBlack;
    frame.strokeWidth = 6;
    rt::Shape line;
    line.kind = rt::ShapeKind::Line;
    line.points = {{400, 100}, {600, 100}};
    line.stroke = kBlue;
    line.strokeWidth = 8;
    line.frames = {1, 1};
    rootSymbol.shapes = {frame, line};
    draw();
    // Strokes lie half on each side of their outline: the frame's 6 px cover 97 to 103 at its left
    // and top, the line's 8 px cover y 96 to 104, so y 102 is blue and y 110 is not.
    expectProbes(*canvas, {{"left side", 100, 200, kBlack}, {"top side", 200, 101, kBlack},
                           {"inside", 200, 200, kWhite}, {"line", 500, 102, kBlue}, {"beside the line", 500, 110, kWhite}});
}

TEST_F(RenderTest, AlphaMultipliesDownTheTree) {
    auto halfAt = [](float x, float y) {
        rt::Keyframe k = at(x, y);
        k.alpha = 0.5f;
        return k;
    };
    symbol("Dot", {rect(0, 0, 100, 100, kBlue)});
    rt::Symbol pair;
    pair.name = "Pair";
    // The inner dot has alpha 0.5 of its own and the pair is placed at 0.5 as well, so the dot
    // shows at 0.25.
    pair.placements.push_back(placed("inner", "Dot", 1, halfAt(0, 0)));
    art.add(pair);
    rootSymbol.placements.push_back(placed("plain", "Dot", 1, at(100, 100)));
    rootSymbol.placements.push_back(placed("half", "Dot", 2, halfAt(300, 100)));
    rootSymbol.placements.push_back(placed("pair", "Pair", 3, halfAt(500, 100)));
    draw();
    // Over white, alpha 0.5 leaves half of the red and green, about 128, and alpha 0.25 leaves
    // three quarters, 191. Blue is 255 in both colours and does not move.
    expectProbes(*canvas, {{"opaque", 150, 150, kBlue},
                           {"alpha 0.5", 350, 150, {128, 128, 255, 255}},
                           {"alpha 0.5 inside alpha 0.5", 550, 150, {191, 191, 255, 255}}});
}

TEST_F(RenderTest, TranslucentShapesShowNoSeamsBetweenTheirTriangles) {
    rt::Shape disc = filled(rt::ShapeKind::Ellipse, 400, 100, 300, 200, kBlue);
    disc.alpha = 0.5f;
    rootSymbol.shapes.push_back(disc);
    draw();
    // Every pixel well inside is covered once: none doubled, none left white.
    int wrong = 0;
    // The test ellipse is centred on (550, 200) with radii 145 and 95, 5 px less than the disc's,
    // to stay clear of the softened rim; the added 0.5 takes each pixel at its centre. A pixel
    // covered twice would have red near 64 and an uncovered one 255, both far from 127.
    for (int y = 105; y < 295; ++y)
        for (int x = 405; x < 695; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - 550) / 145, dy = (static_cast<float>(y) + 0.5f - 200) / 95;
            if (dx * dx + dy * dy < 1) wrong += distance(pixel(x, y), {127, 127, 255, 255}) > 2;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(RenderTest, HiddenClipsAndTheirChildrenAreNotDrawn) {
    symbol("Dot", {rect(0, 0, 100, 100, kRed)});
    rt::Symbol holder;
    holder.name = "Holder";
    holder.placements.push_back(placed("dot", "Dot", 1, at(0, 0)));
    art.add(holder);
    rootSymbol.placements.push_back(placed("shown", "Dot", 1, at(100, 100)));
    rootSymbol.placements.push_back(placed("hidden", "Dot", 2, at(300, 100)));
    rootSymbol.placements.push_back(placed("holder", "Holder", 3, at(500, 100)));
    // Visibility belongs to live clips and not to their placements, so the stage must be started
    // before the two are hidden; draw() then uses this same stage.
    rt::Clip& root = start();
    root.child("hidden")->visible = false;
    root.child("holder")->visible = false;
    draw();
    expectProbes(*canvas, {{"shown", 150, 150, kRed}, {"hidden", 350, 150, kWhite}, {"child of hidden", 550, 150, kWhite}});
}

TEST_F(RenderTest, LinearGradientRunsFromItsFirstColourToItsSecond) {
    rt::Shape band = rect(0, 0, 400, 100, kBlack);
    band.fill.reset();
    // The two points are in the band's own coordinates. With the clip at x 100 the colours run
    // from stage x 200 to 400, and the 100 px of band at either end keep the end colours.
    band.gradient = rt::Gradient{{100, 0}, {300, 0}, kRed, kBlue, {}};
    symbol("Band", {band});
    rootSymbol.placements.push_back(placed("level", "Band", 1, at(100, 100)));
    // Turned a quarter, the band runs down from y 150 over x 600..700.
    rt::Keyframe turned = at(700, 150);
    turned.rotation = 90;
    rootSymbol.placements.push_back(placed("upright", "Band", 2, turned));
    draw();
    // One pixel along the 200 px run changes a channel by about 1.3, so probes 1 px inside the
    // ends still pass within 6. In the turned band the run goes from y 250 to 450, which shows
    // that the gradient turns with its clip.
    expectProbes(*canvas, {{"before the gradient starts", 120, 150, kRed},
                           {"at its start", 201, 150, kRed},
                           {"half way", 300, 150, {128, 0, 128, 255}},
                           {"at its end", 399, 150, kBlue},
                           {"beyond its end", 480, 150, kBlue},
                           {"turned: before the start", 650, 170, kRed},
                           {"turned: at its start", 650, 251, kRed},
                           {"turned: half way", 650, 350, {128, 0, 128, 255}},
                           {"turned: at its end", 650, 449, kBlue},
                           {"turned: beyond its end", 650, 530, kBlue}},
                 6);
}

// An output of another shape keeps the stage's: the whole stage, centred,
// dark bars beside it, and nothing drawn past the stage's edge onto them.
TEST_F(RenderTest, TheStageKeepsItsShapeBetweenBarsInAnOutputOfAnotherShape) {
    rootSymbol.shapes.push_back(rect(480, 320, 480, 320, kRed));  // the bottom-right quarter
    rootSymbol.shapes.push_back(rect(-200, 0, 200, 640, kBlue));  // beside the stage, off it
    // The renderer's own bar colour, distinct from every colour on the stage, so a bar cannot be
    // mistaken for undrawn white.
    const rt::Color bar{0x12, 0x12, 0x14, 255};
    // The scale is 480 / 960 = 0.5 and the bars are (640 - 320) / 2 = 160 px high. The red quarter
    // lands on x 240 to 480, y 320 to 480.
    draw(480, 640);  // taller: the stage at 480 x 320, bars above and below
    expectProbes(*canvas, {{"bottom-right quarter", 300, 400, kRed}, {"top-right quarter", 300, 200, kWhite},
                           {"bottom-left quarter", 200, 400, kWhite}, {"bar above", 300, 100, bar},
                           {"bar below", 100, 560, bar}});
    // The scale is 600 / 640 = 0.9375 and the bars are 150 px wide. Unclipped, the blue shape
    // would cover x -37.5 to 150 and so the probe at x 100.
    draw(1200, 600);  // wider: the stage at 900 x 600, bars left and right
    expectProbes(*canvas, {{"bottom-right quarter", 900, 400, kRed}, {"top-left quarter", 300, 200, kWhite},
                           {"left bar, where the off-stage shape would fall", 100, 300, bar},
                           {"right bar", 1150, 500, bar}});
}

TEST_F(RenderTest, TextFieldsAlignTheirTextInTheirBox) {
    struct Case {
        rt::TextAlign align;
        int inkFrom, inkTo;  // where the ink must lie within the 100..700 box
    };
    // The three ranges do not overlap, so text aligned the wrong way fails. The centred one
    // reaches 80 px to each side of the box's middle, x 400.
    for (Case c : {Case{rt::TextAlign::Left, 100, 260}, Case{rt::TextAlign::Center, 320, 480},
                   Case{rt::TextAlign::Right, 540, 700}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        // draw() keeps a stage that exists, so without a reset each later case would show the
        // first one's text. The library and the root symbol are emptied too, or fields would pile
        // up.
        art = {};
        stage.reset();
        rootSymbol = {};
        rootSymbol.name = "Root";
        rt::TextFieldDef field;
        field.name = "label";
        field.x = 100, field.y = 100, field.w = 600, field.h = 40;
        field.fontSize = 24;
        field.color = kBlue;
        field.align = c.align;
        field.text = "MMMMM";
        field.frames = {1, 1};
        rootSymbol.texts.push_back(field);
        draw();
        // Looks at rows 104 to 128, the upper part of the box, where 24 px text that starts at its
        // top has its ink.
        std::vector<int> ink = inkColumns(*canvas, 116, 100, 700);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.front(), c.inkFrom);
        EXPECT_LE(ink.back(), c.inkTo);
    }
}

TEST_F(RenderTest, TextFieldShowsWhatCodeSetsInItsColour) {
    rt::TextFieldDef field;
    field.name = "count";
    field.x = 100, field.y = 100, field.w = 300, field.h = 60;
    field.fontSize = 40;
    field.bold = true;
    field.color = kRed;
    field.frames = {1, 1};
    rootSymbol.texts.push_back(field);
    rt::Clip& root = start();
    draw();
    EXPECT_TRUE(inkColumns(*canvas, 130, 100, 400).empty()) << "an empty field draws nothing";
    // The field is reached as a child of the running root by its name. The next draw uses the same
    // stage, so the new text shows without a restart.
    root.child("count")->text = "8888";
    draw();
    std::vector<int> ink = inkColumns(*canvas, 130, 100, 400);
    ASSERT_FALSE(ink.empty());
    // Any ink satisfies inkColumns, so the colour is looked for apart. One pixel near pure red is
    // enough: edge pixels blend into the white, while the inside of these large bold strokes does
    // not.
    bool red = false;
    for (int y = 100; y < 160 && !red; ++y)
        for (int x = ink.front(); x <= ink.back() && !red; ++x) red = distance(pixel(x, y), kRed) < 40;
    EXPECT_TRUE(red) << "the ink is in the field's colour";
}

// One text painter serves every picture it is given: drawn into canvases of
// other sizes in turn, each shows the text where its own stretch puts it.
TEST_F(RenderTest, TextLandsInEachCanvasItIsDrawnInto) {
    rt::TextFieldDef field;
    field.name = "label";
    field.x = 100, field.y = 100, field.w = 600, field.h = 40;
    field.fontSize = 24;
    field.color = kBlack;
    field.text = "MMMMM";
    field.frames = {1, 1};
    rootSymbol.texts.push_back(field);
    // The size goes down, up and back to the first, with one painter throughout, so anything it
    // kept from an earlier size would show as text in the wrong place.
    for (int width : {960, 480, 1440, 960}) {
        SCOPED_TRACE(width);
        float scale = static_cast<float>(width) / rt::kStageWidth;
        // Multiplying before dividing keeps the height whole: 640 * 480 / 960 = 320. The output
        // has the stage's proportions, so there are no bars to add to the expected positions.
        draw(width, rt::kStageHeight * width / rt::kStageWidth);
        // At width 480 the scale is 0.5: the row is 58 and the ink must lie between columns 50 and
        // 130.
        int row = static_cast<int>(116 * scale);
        std::vector<int> ink = inkColumns(*canvas, row, 0, width);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.front(), static_cast<int>(100 * scale));
        EXPECT_LE(ink.back(), static_cast<int>(260 * scale));
    }
}

TEST_F(RenderTest, StaticTextTurnsWithItsClip) {
    rt::Shape word = rect(0, 0, 300, 40, kBlack);
    // rect() serves for the box and colour; changing the kind turns it into text, drawn as part of
    // the clip's art and not as a text field.
    word.kind = rt::ShapeKind::Text;
    word.text = "MMMMMMMM";
    word.fontSize = 28;
    symbol("Word", {word});
    rt::Keyframe turned = at(500, 100);
    turned.rotation = 90;
    rootSymbol.placements.push_back(placed("word", "Word", 1, turned));
    draw();
    // Turned a quarter, the text runs down from (500, 100), to the left of x 500.
    EXPECT_FALSE(inkColumns(*canvas, 200, 440, 500).empty());
    // Unturned, the word would start at x 500 and fill y 100 to 140, so row 120 would meet its
    // ink. The scan starts at x 520 to stay clear of the edge the turned text touches.
    EXPECT_TRUE(inkColumns(*canvas, 120, 520, 860).empty()) << "nothing where the unturned text would be";
}

TEST_F(RenderTest, GlowBrightnessAndBlurChangeTheClipsLook) {
    symbol("Dot", {rect(0, 0, 100, 100, kBlue)});
    rootSymbol.placements.push_back(placed("glowing", "Dot", 1, at(100, 100)));
    rootSymbol.placements.push_back(placed("flashed", "Dot", 2, at(300, 100)));
    rootSymbol.placements.push_back(placed("white", "Dot", 3, at(500, 100)));
    rootSymbol.placements.push_back(placed("blurred", "Dot", 4, at(700, 100)));
    rt::Clip& root = start();
    // Filters and brightness are set on live clips, hence the start before them. Each dot has its
    // own 100 px gap, so no effect reaches its neighbour's probes.
    root.child("glowing")->filters.push_back(rt::Filter::glow({255, 255, 0, 255}, 8, 3));
    root.child("flashed")->brightness = 0.5f;
    root.child("white")->brightness = 1;
    root.child("blurred")->filters.push_back(rt::Filter::blur(12));
    draw();
    // Two pixels outside the dot's left edge. Yellow over white lowers only blue, so the second
    // check proves the glow; the first rules out the dot's own blue, whose red is 0.
    rt::Color halo = pixel(98, 150);
    EXPECT_GT(halo.r, 150) << "yellow glow just outside, got " << describe(halo);
    EXPECT_LT(halo.b, 150) << "yellow glow just outside, got " << describe(halo);
    // The glow leaves the inside of the dot as it was, and 8 px out it has faded almost to the
    // background.
    EXPECT_NEAR_COLOR(pixel(150, 150), kBlue, 3);
    EXPECT_NEAR_COLOR(pixel(92, 150), kWhite, 20);
    // Brightness 0.5 moves each channel half way to white, so blue (0, 0, 255) becomes (128, 128,
    // 255); brightness 1 makes the dot fully white.
    EXPECT_NEAR_COLOR(pixel(350, 150), (rt::Color{128, 128, 255, 255}), 4);
    EXPECT_NEAR_COLOR(pixel(550, 150), kWhite, 3);
    // Three pixels outside the edge at x 700 the blur must give a mixture, well away from both
    // colours; 50 px inside, the colour must be untouched.
    rt::Color softEdge = pixel(697, 150);
    EXPECT_GT(distance(softEdge, kBlue), 30) << "just outside a blurred edge is not blue: " << describe(softEdge);
    EXPECT_GT(distance(softEdge, kWhite), 30) << "just outside a blurred edge is not white: " << describe(softEdge);
    EXPECT_NEAR_COLOR(pixel(750, 150), kBlue, 3);
}

TEST_F(RenderTest, SlantedEdgesAreSmoothInScreenshots) {
    rt::Shape wedge;
    wedge.kind = rt::ShapeKind::Polygon;
    // The long edge falls 200 px over 500, or 0.4 px a column, so it crosses nearly all columns at
    // a fraction of a pixel.
    wedge.points = {{100, 100}, {600, 300}, {100, 300}};
    wedge.fill = kBlack;
    wedge.frames = {1, 1};
    rootSymbol.shapes.push_back(wedge);
    draw();
    int shadedColumns = 0;
    // Counts columns with at least one grey pixel. 360 of the 400 are asked for, as the edge may
    // meet a pixel boundary in some; a hard edge would give only black and white and so count
    // none.
    for (int x = 150; x < 550; ++x) {
        bool shaded = false;
        for (int y = 100; y < 300; ++y) shaded = shaded || (pixel(x, y).r > 8 && pixel(x, y).r < 247);
        shadedColumns += shaded;
    }
    EXPECT_GT(shadedColumns, 360) << "the long edge has in-between shades all along it";
}

TEST(Triangulate, TrianglesCoverTheOutlineExactlyOnce) {
    // Half the cross product of two sides. The absolute value makes the result the same for either
    // winding.
    auto area = [](rt::Point a, rt::Point b, rt::Point c) {
        return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    };
    auto outlineArea = [](const std::vector<rt::Point>& pts) {
        float sum = 0;
        // The shoelace sum: j trails i by one and begins at the last point, which closes the
        // outline. For the comb this gives 50 * 40 less two gaps of 10 * 30, or 1400.
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) sum += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
        return std::fabs(sum) / 2;
    };
    rt::Shape disc = filled(rt::ShapeKind::Ellipse, 0, 0, 300, 200, kRed);
    rt::Shape rounded = filled(rt::ShapeKind::RoundRect, 0, 0, 300, 200, kRed);
    rounded.radius = 30;
    struct Case {
        const char* what;
        std::vector<rt::Point> outline;
    };
    // The arrow has one inward corner and the comb four; a plain fan of triangles from one point
    // would spill into the comb's gaps.
    const Case cases[] = {
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}},
        {"square, wound the other way", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        {"ellipse", render::shapeOutline(disc, 1)},
        {"large ellipse", render::shapeOutline(disc, 8)},
        {"rounded rect", render::shapeOutline(rounded, 2)},
        {"arrow", {{400, 140}, {500, 340}, {400, 260}, {300, 340}}},
        {"comb", {{0, 0}, {50, 0}, {50, 40}, {40, 40}, {40, 10}, {30, 10}, {30, 40}, {20, 40}, {20, 10}, {10, 10}, {10, 40}, {0, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> tris = render::triangulate(c.outline);
        // A simple outline of n points splits into n - 2 triangles, three indices each: the comb's
        // 12 points give 10 triangles and 30 indices. The assertion stops the test before the loop
        // below reads an incomplete list.
        ASSERT_EQ(tris.size(), 3 * (c.outline.size() - 2));
        float covered = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3)
            covered += area(c.outline[tris[i]], c.outline[tris[i + 1]], c.outline[tris[i + 2]]);
        // Overlaps add to the sum and gaps take from it. The tolerance is relative because the
        // areas run from 50 to many thousands and are summed in floats.
        EXPECT_NEAR(covered, outlineArea(c.outline), outlineArea(c.outline) * 1e-4f);
    }
}

TEST(StageScreenshot, WritesTheStageAsPngOrSaysWhyNot) {
    rt::ArtLibrary art;
    rt::Symbol root;
    root.name = "Root";
    root.shapes.push_back(rect(0, 0, 960, 640, kRed));
    art.add(root);
    rt::ClassRegistry classes;
    rt::Stage stage(art, classes);
    stage.start("Root");
    const platform::TempFolder folder;  // of its own: runs side by side do not meet
    std::string file = (folder.path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(sdl::writeStagePng(stage, file, error)) << error;
    SDL_Surface* read = IMG_Load(file.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, rt::kStageWidth);
    EXPECT_EQ(read->h, rt::kStageHeight);
    // The surface belongs to the caller. The size checks above are expectations and not
    // assertions, so a wrong size still reaches this line.
    SDL_FreeSurface(read);

    // The folder does not exist, so the write must fail, and the message has to name the path it
    // could not write.
    EXPECT_FALSE(sdl::writeStagePng(stage, "/nonexistent-folder/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

TEST(FontFiles, MissingFontsAreNamed) {
    std::string error;
    EXPECT_FALSE(sdl::findFontFiles({std::filesystem::temp_directory_path() / "no-fonts-here"}, error));
    // Both names must be in the one message: the search may not stop at the first font it misses.
    EXPECT_NE(error.find("DejaVuSans.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("DejaVuSans-Bold.ttf"), std::string::npos) << error;
}

TEST_F(RenderTest, GradientWithColoursBetweenPassesThroughEach) {
    rt::Shape band = rect(100, 100, 400, 100, kBlack);
    band.fill.reset();
    // red at 0, green at a quarter, blue from three quarters on
    band.gradient = rt::Gradient{{100, 0}, {500, 0}, kRed, kBlue, {{0.25f, kGreen}, {0.75f, kBlue}}};
    // The band lies directly in the root, so gradient points are stage points: green at x 200,
    // blue from x 400 on.
    rootSymbol.shapes.push_back(band);
    draw();
    // x 150 is half way from red to green, (128, 80, 0), and x 300 half way from green to blue,
    // (0, 80, 128). Two stops of the same blue would differ from one only before x 500, so x 450
    // tells them apart.
    expectProbes(*canvas, {{"start", 101, 150, kRed},
                           {"between red and green", 150, 150, {128, 80, 0, 255}},
                           {"the green stop", 200, 150, kGreen},
                           {"between green and blue", 300, 150, {0, 80, 128, 255}},
                           {"past the last stop", 450, 150, kBlue}},
                 8);
}

TEST_F(RenderTest, RadialGradientRunsOutFromItsCentre) {
    rt::Shape disc = filled(rt::ShapeKind::Rect, 100, 100, 400, 400, kBlack);
    disc.fill.reset();
    // The last value makes the gradient radial: the first point is its centre and the distance to
    // the second its radius, here 200.
    disc.gradient = rt::Gradient{{300, 300}, {500, 300}, kRed, kBlue, {}, true};
    rootSymbol.shapes.push_back(disc);
    draw();
    // Both half-way probes are 100 px from the centre, one across and one up, so the colour
    // follows distance and not direction. The corner probe is about 269 px away and keeps the end
    // colour.
    expectProbes(*canvas, {{"centre", 300, 300, kRed},
                           {"half way right", 400, 300, {128, 0, 128, 255}},
                           {"half way up", 300, 200, {128, 0, 128, 255}},
                           {"corner, beyond the radius", 110, 110, kBlue}},
                 10);
}

TEST_F(RenderTest, DropShadowFallsSoftlyBelowAndRightOfItsShape) {
    rt::Shape box = rect(100, 100, 100, 100, kRed);
    // The shadow is moved 10 px right and down, to x and y 110 to 210, and fades over 8 px. Black
    // at alpha 128 over white leaves about 127, the grey expected below.
    box.shadow = rt::DropShadow{10, 10, 8, {0, 0, 0, 128}};
    rootSymbol.shapes.push_back(box);
    rt::Shape plain = rect(400, 100, 100, 100, kRed);
    // The same shadow on a rounded shape; its probe is at mid height, away from the corners, where
    // the result must match the plain rectangle's.
    plain.kind = rt::ShapeKind::RoundRect, plain.radius = 10;
    plain.shadow = rt::DropShadow{10, 10, 8, {0, 0, 0, 128}};
    rootSymbol.shapes.push_back(plain);
    draw();
    rt::Color half{127, 127, 127, 255};
    expectProbes(*canvas, {{"the shape covers its shadow", 150, 150, kRed},
                           {"shadow right of it", 205, 150, half},
                           {"shadow below it", 150, 205, half},
                           {"no shadow above-left", 95, 95, kWhite},
                           {"round shape's shadow", 505, 150, half},
                           {"past the blur", 225, 150, kWhite}},
                 6);
    // Within the blur the shadow fades out.
    int inBlur = static_cast<int>(canvas->pixel(214, 150).r);
    // x 214 is 4 px past the shadow's edge at 210, inside the fade: lighter than the full shadow's
    // 127, yet not white.
    EXPECT_GT(inBlur, 140);
    EXPECT_LT(inBlur, 245);
}

TEST_F(RenderTest, MaterialsMarkOnlyInsideTheirShape) {
    rt::Shape plank = rect(100, 100, 300, 60, {200, 150, 100, 255});
    plank.material = rt::Material::Wood;
    rt::Shape bar = rect(500, 100, 60, 300, {120, 120, 130, 255});
    bar.material = rt::Material::Metal;
    // The bar becomes a polygon with the same corners, so materials are tried on a rectangle and
    // on a free outline.
    bar.kind = rt::ShapeKind::Polygon;
    bar.points = {{500, 100}, {560, 100}, {560, 400}, {500, 400}};
    rootSymbol.shapes.push_back(plank);
    rootSymbol.shapes.push_back(bar);
    draw();
    // Goes down one column inside the plank, whose plain red is 200; a row below 195 counts as
    // marked by the grain.
    int darker = 0;
    for (int y = 101; y < 159; ++y)
        if (canvas->pixel(250, y).r < 195) ++darker;
    EXPECT_GT(darker, 4) << "grain lines cross the plank";
    EXPECT_NEAR_COLOR(canvas->pixel(250, 170), kWhite, 3);
    EXPECT_NEAR_COLOR(canvas->pixel(250, 95), kWhite, 3);
    // The metal's streak is brighter than its shaded far side.
    EXPECT_GT(canvas->pixel(518, 250).r, canvas->pixel(555, 250).r + 40);
    // 10 px beyond the bar's right edge at x 560: the metal may not mark the background.
    EXPECT_NEAR_COLOR(canvas->pixel(570, 250), kWhite, 3);
}

// A backdrop with many shapes is kept as pixels after its first frame: later
// frames show the same picture, and a moved clip shows it where it now is.
TEST_F(RenderTest, KeptBackdropLooksTheSameFrameAfterFrameAndFollowsItsClip) {
    std::vector<rt::Shape> shapes{rect(0, 0, 200, 100, {200, 180, 140, 255})};
    // Dots 10 px wide stand 13 px apart, the last at x 179 to 189, so all fit on the wall. Every
    // second one has a shadow, which brings blurred, translucent pixels into the comparison.
    for (int i = 0; i < 14; ++i) {
        rt::Shape dot = filled(rt::ShapeKind::Ellipse, 10.f + 13 * i, 30, 10, 10 + i, kBlue);
        if (i % 2) dot.shadow = rt::DropShadow{3, 4, 4, {0, 0, 0, 90}};
        shapes.push_back(dot);
    }
    shapes.back().material = rt::Material::Metal;
    symbol("Backdrop", shapes);
    rootSymbol.placements.push_back(placed("wall", "Backdrop", 1, at(100, 100)));
    rt::Clip& root = start();
    // draw() makes a new canvas and renderer on each call, so the test holds its own pair to draw
    // several frames with one renderer.
    render::SoftwareCanvas screen(rt::kStageWidth, rt::kStageHeight);
    render::StageRenderer renderer(screen.drawn(), *text, render::Edges::Feathered);
    // Takes every third pixel of the clip's area with a margin around it. Positions count from the
    // clip's left edge, so pictures taken at different places can be compared entry by entry.
    auto picture = [&](int left) {
        std::vector<rt::Color> out;
        for (int y = 95; y < 210; y += 3)
            for (int x = left - 5; x < left + 210; x += 3) out.push_back(screen.pixel(x, y));
        return out;
    };
    renderer.draw(*stage);
    std::vector<rt::Color> first = picture(100);
    renderer.draw(*stage);
    EXPECT_TRUE(picture(100) == first) << "the kept layer differs from the drawing";
    // A move by a whole 400 px keeps every edge at the same place within its pixel, which the
    // exact comparison needs.
    root.child("wall")->x = 500;
    renderer.draw(*stage);
    EXPECT_TRUE(picture(500) == first) << "the moved clip shows another picture";
    // (150, 150) lay on the wall before the move; it must be exactly white, with nothing left from
    // the earlier frames.
    EXPECT_NEAR_COLOR(screen.pixel(150, 150), kWhite, 0);
}
