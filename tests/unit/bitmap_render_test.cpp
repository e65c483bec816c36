// Bitmaps placed on clips, drawn by the renderer: where they land, scaled
// and faded with their clip, above the clip's shapes and below its children.

#include <memory>

#include "render_fixture.h"
#include "runtime/picture_watch.h"

using namespace testing_render;

namespace {

// Puts small one-colour bitmaps on clips, draws the stage and probes pixels inside and outside the
// edges expected. The BitmapRender tests run once for each way of drawing and hold both to the
// same colours. The last test draws nothing: it asks a PictureWatch what has changed between one
// look and the next.
rt::BitmapPtr square(int size, std::uint32_t argb) {
    auto b = std::make_shared<rt::Bitmap>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) b->set(x, y, argb);
    return b;
}

TEST_F(RenderTest, BitmapsLandAtTheirPlaceScaledAndFadedWithTheirClip) {
    symbol("Holder", {});
    rootSymbol.placements.push_back(placed("big", "Holder", 1, at(400, 100)));
    rootSymbol.placements.push_back(placed("faint", "Holder", 1, at(600, 100)));
    rt::Clip& root = start();
    root.bitmaps.push_back({square(10, 0xFFFF0000u), 100, 100, false});
    root.bitmaps.push_back({square(10, 0x80000080u), 200, 100, false});  // blue at half alpha, premultiplied
    rt::Clip& big = *root.child("big");
    big.scaleX = big.scaleY = 4;
    big.bitmaps.push_back({square(10, 0xFF00A000u), 0, 0, false});  // kGreen
    rt::Clip& faint = *root.child("faint");
    faint.alpha = 0.5f;
    faint.bitmaps.push_back({square(10, 0xFF000000u), 0, 0, false});
    draw();
    EXPECT_NEAR_COLOR(pixel(105, 105), kRed, 3);
    EXPECT_NEAR_COLOR(pixel(111, 105), kWhite, 3);
    EXPECT_NEAR_COLOR(pixel(205, 105), (rt::Color{127, 127, 255, 255}), 4);
    EXPECT_NEAR_COLOR(pixel(435, 135), kGreen, 3);
    EXPECT_NEAR_COLOR(pixel(445, 105), kWhite, 3);
    EXPECT_NEAR_COLOR(pixel(605, 105), (rt::Color{128, 128, 128, 255}), 4);
}

TEST_F(RenderTest, ABitmapLiesAboveItsClipsShapesAndBelowItsChildren) {
    symbol("Cover", {rect(0, 0, 10, 10, kBlue)});
    rootSymbol.shapes.push_back(rect(0, 0, 300, 300, kGreen));
    rootSymbol.placements.push_back(placed("cover", "Cover", 1, at(120, 120)));
    rt::Clip& root = start();
    root.bitmaps.push_back({square(40, 0xFFFF0000u), 100, 100, false});
    draw();
    EXPECT_NEAR_COLOR(pixel(105, 105), kRed, 3);
    EXPECT_NEAR_COLOR(pixel(125, 125), kBlue, 3);
    EXPECT_NEAR_COLOR(pixel(150, 150), kGreen, 3);
}

// A 2 x 2 picture of red, blue / green, white scaled up: each output pixel
// weighs the four nearest picture pixels by how near their centres are, and
// the edge pixels hold to the border. Scaled without turning, the picture
// is drawn from its sprite; turned a quarter, sampled through the transform.
TEST_F(RenderTest, ScaledPicturesAreSampledBetweenTheirPixels) {
    auto picture = std::make_shared<rt::Bitmap>(2, 2);
    picture->set(0, 0, 0xFFFF0000u);
    picture->set(1, 0, 0xFF0000FFu);
    picture->set(0, 1, 0xFF00FF00u);
    picture->set(1, 1, 0xFFFFFFFFu);
    symbol("Holder", {});
    rootSymbol.placements.push_back(placed("wide", "Holder", 1, at(100, 100)));  // 4 across, 2 down
    rootSymbol.placements.push_back(placed("turned", "Holder", 2, at(208, 100)));  // 4 x 4, a quarter turn
    rt::Clip& root = start();
    rt::Clip& wide = *root.child("wide");
    wide.scaleX = 4, wide.scaleY = 2;
    wide.bitmaps.push_back({picture, 0, 0, false});
    rt::Clip& turned = *root.child("turned");
    turned.scaleX = turned.scaleY = 4;
    turned.rotation = 90;
    turned.bitmaps.push_back({picture, 0, 0, false});
    draw();
    struct Case {
        int x, y;
        rt::Color expected;
    };
    const Case cases[] = {
        {100, 100, kRed},                    // the corner pixel holds
        {101, 100, kRed},                    // still short of the first centre
        {102, 100, {223, 0, 32, 255}},       // 1/8 of the way to blue
        {103, 100, {159, 0, 96, 255}},       // 3/8
        {104, 100, {96, 0, 159, 255}},       // 5/8
        {107, 100, {0, 0, 255, 255}},        // blue to the border
        {100, 101, {191, 64, 0, 255}},       // 1/4 of the way down to green
        {103, 101, {143, 64, 96, 255}},      // 3/8 across, 1/4 down: between all four
        {107, 103, kWhite},
        // Turned, the picture's top row runs down the right side, its left column along the top.
        {207, 100, kRed},
        {200, 100, {0, 255, 0, 255}},               // the bottom-left corner at the top left
        {204, 100, {159, 96, 0, 255}},       // 3/8 of the way from red to green
        {204, 103, {135, 96, 96, 255}},      // 3/8 either way: between all four
        {207, 107, {0, 0, 255, 255}},        // the top-right corner at the bottom right
    };
    for (const Case& c : cases) EXPECT_NEAR_COLOR(pixel(c.x, c.y), c.expected, 1) << "at " << c.x << ", " << c.y;
}

TEST_F(RenderTest, ABitmapThatMovesOrChangesIsDrawnAgainWhereItWasAndWhereItIs) {
    rt::Clip& root = start();
    auto picture = std::make_shared<rt::Bitmap>(10, 10);
    root.bitmaps.push_back({picture, 100, 100, false});
    rt::PictureWatch watch;
    // The first look sets the state that later looks are compared with.
    watch.look(root);
    EXPECT_TRUE(watch.look(root).none());
    root.bitmaps[0].x = 300;
    rt::PictureChange moved = watch.look(root);
    ASSERT_FALSE(moved.none());
    // The change may come as one box or several, so they are joined before measuring. The union
    // must reach from the old left edge, 100, to the new right edge, 300 + 10.
    rt::Box all;
    for (const rt::Box& b : moved.regions) all.add(b);
    EXPECT_LE(all.left, 100);
    EXPECT_GE(all.right, 310);
    picture->touch();  // new pixels in the same bitmap
    EXPECT_FALSE(watch.look(root).none());
    EXPECT_TRUE(watch.look(root).none());
}

}  // namespace
