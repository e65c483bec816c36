// The renderer's pixels: rectangles meeting and joining, and drawing that
// keeps inside the clip, as the redraw of a changed region relies on.

#include <gtest/gtest.h>

#include "render/pixels.h"

namespace {

using render::PixelRect;

TEST(PixelRect, MeetAndJoin) {
    struct Case {
        const char* what;
        PixelRect a, b, meet, join;
    };
    // Rectangles are x, y, width, height, and the far edge is outside. Overlapping: columns 5 to 9
    // and rows 6 to 9 are shared, giving {5, 6, 5, 4}. Side by side share an edge but no pixel, so
    // they meet in nothing. An empty rectangle must not stretch a join: counting {3, 3, 0, 4}
    // would pull the result down to row 7.
    const Case cases[] = {
        {"overlapping", {0, 0, 10, 10}, {5, 6, 10, 10}, {5, 6, 5, 4}, {0, 0, 15, 16}},
        {"one inside the other", {0, 0, 10, 10}, {2, 2, 3, 3}, {2, 2, 3, 3}, {0, 0, 10, 10}},
        {"side by side", {0, 0, 5, 5}, {5, 0, 5, 5}, {}, {0, 0, 10, 5}},
        {"apart", {0, 0, 2, 2}, {8, 8, 2, 2}, {}, {0, 0, 10, 10}},
        {"one empty", {3, 3, 0, 4}, {1, 1, 2, 2}, {}, {1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.meet(c.b), c.meet) << c.what;
        EXPECT_EQ(c.b.meet(c.a), c.meet) << c.what;
        EXPECT_EQ(c.a.join(c.b), c.join) << c.what;
        EXPECT_EQ(c.b.join(c.a), c.join) << c.what;
    }
}

TEST(Pixels, FillAndCopyKeepInsideTheClip) {
    render::Pixels pixels(8, 6);
    pixels.setClip({2, 1, 4, 3});
    pixels.fill({0, 0, 8, 6}, 0xFFFF0000u);
    render::Pixels block(3, 3);
    block.fill(block.whole(), 0xFF0000FFu);
    // Reaches columns 4 to 6 and rows 2 to 4, of which the clip lets through columns 4 to 5 and
    // rows 2 to 3.
    pixels.copy(block, 4, 2);
    pixels.copy(block, -5, -5);  // wholly outside
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Pixels outside the clip keep the zero they were created with.
            std::uint32_t expected = 0;
            if (PixelRect{2, 1, 4, 3}.contains(x, y)) expected = PixelRect{4, 2, 3, 3}.contains(x, y) ? 0xFF0000FFu : 0xFFFF0000u;
            EXPECT_EQ(pixels.row(y)[x], expected) << x << ", " << y;
        }
    pixels.clearClip();
    EXPECT_EQ(pixels.clip(), pixels.whole());
    pixels.setClip({6, 4, 10, 10});
    EXPECT_EQ(pixels.clip(), (PixelRect{6, 4, 2, 2})) << "a clip reaching out of the picture is cut to it";
}

}  // namespace
