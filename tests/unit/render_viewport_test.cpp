// The viewport: the whole stage fitted into any window, centred between
// bars, stage points to window pixels and back, and nothing under a bar.

#include <gtest/gtest.h>

#include "render/viewport.h"

namespace {

struct ViewCase {
    const char* what;
    int width, height;
    render::PixelRect picture;
};

const ViewCase kViews[] = {
    {"the stage's own size", 960, 640, {0, 0, 960, 640}},
    {"3:2, larger", 1440, 960, {0, 0, 1440, 960}},
    {"3:2, smaller", 480, 320, {0, 0, 480, 320}},
    {"wider: bars left and right", 1200, 600, {150, 0, 900, 600}},
    {"much wider", 1920, 640, {480, 0, 960, 640}},
    {"taller: bars above and below", 600, 700, {0, 150, 600, 400}},
    {"a phone held upright", 390, 844, {0, 292, 390, 260}},
    {"an odd size", 1001, 500, {125, 0, 750, 500}},
};

TEST(Viewport, TheWholePictureFitsCentredAndCornersMapBothWays) {
    for (const ViewCase& c : kViews) {
        SCOPED_TRACE(c.what);
        const render::Viewport view(c.width, c.height);
        EXPECT_EQ(view.picture(), c.picture);
        const render::PixelRect& p = c.picture;
        struct Corner {
            rt::Point stage, window;
        };
        const Corner corners[] = {
            {{0, 0}, {float(p.x), float(p.y)}},
            {{960, 0}, {float(p.x + p.w), float(p.y)}},
            {{0, 640}, {float(p.x), float(p.y + p.h)}},
            {{960, 640}, {float(p.x + p.w), float(p.y + p.h)}},
            {{480, 320}, {p.x + p.w / 2.f, p.y + p.h / 2.f}},
        };
        for (const Corner& k : corners) {
            const rt::Point w = view.toWindow(k.stage);
            EXPECT_NEAR(w.x, k.window.x, 1e-3);
            EXPECT_NEAR(w.y, k.window.y, 1e-3);
            const rt::Point back = view.toStageAnywhere(w);
            EXPECT_NEAR(back.x, k.stage.x, 1e-2);
            EXPECT_NEAR(back.y, k.stage.y, 1e-2);
        }
        // The top left pixel of the picture is the stage's; the one before it a bar.
        const auto inside = view.toStage({float(p.x), float(p.y)});
        ASSERT_TRUE(inside);
        EXPECT_NEAR(inside->x, 0, 1e-3);
        EXPECT_NEAR(inside->y, 0, 1e-3);
        EXPECT_FALSE(view.toStage({float(p.x + p.w), float(p.y + p.h)}));  // just past the picture
        EXPECT_FALSE(view.toStage({float(p.x) - 0.5f, float(p.y)}));  // just before it
        // A tap on a bar reaches nothing.
        if (p.x > 0) {
            EXPECT_FALSE(view.toStage({0, float(c.height / 2)}));
            EXPECT_FALSE(view.toStage({float(c.width - 1), float(c.height / 2)}));
        }
        if (p.y > 0) {
            EXPECT_FALSE(view.toStage({float(c.width / 2), 0}));
            EXPECT_FALSE(view.toStage({float(c.width / 2), float(c.height - 1)}));
        }
    }
}

TEST(Viewport, ATinyOrEmptyWindowStillHasAPicture) {
    const render::Viewport none(0, 0);
    EXPECT_EQ(none.picture(), (render::PixelRect{0, 0, 1, 1}));
    const render::Viewport thin(3000, 1);
    EXPECT_EQ(thin.picture().h, 1);
    EXPECT_GE(thin.picture().w, 1);
}

}  // namespace
