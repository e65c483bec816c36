// Bitmaps placed on clips, drawn by the renderer: where they land, scaled
// and faded with their clip, above the clip's shapes and below its children.

#include <memory>

#include "render_fixture.h"
#include "runtime/picture_watch.h"

using namespace testing_render;

namespace {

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

TEST_F(RenderTest, ABitmapThatMovesOrChangesIsDrawnAgainWhereItWasAndWhereItIs) {
    rt::Clip& root = start();
    auto picture = std::make_shared<rt::Bitmap>(10, 10);
    root.bitmaps.push_back({picture, 100, 100, false});
    rt::PictureWatch watch;
    watch.look(root);
    EXPECT_TRUE(watch.look(root).none());
    root.bitmaps[0].x = 300;
    rt::PictureChange moved = watch.look(root);
    ASSERT_FALSE(moved.none());
    rt::Box all;
    for (const rt::Box& b : moved.regions) all.add(b);
    EXPECT_LE(all.left, 100);
    EXPECT_GE(all.right, 310);
    picture->touch();  // new pixels in the same bitmap
    EXPECT_FALSE(watch.look(root).none());
    EXPECT_TRUE(watch.look(root).none());
}

}  // namespace
