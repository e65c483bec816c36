// The game's picture in a window of another shape, as the window and a shot
// draw it: the whole stage centred between dark bars, the picture itself
// the one drawn at its own size, and regions redrawn after a change staying
// off the bars.

#include <gtest/gtest.h>

#include <string>

#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "render/viewport.h"
#include "runtime/art_loader.h"

namespace {

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

struct WindowCase {
    const char* what;
    int width, height;
};

class Letterbox : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        std::string error;
        auto found = sdl::findFontFiles(sdl::usualFontFolders(), error);
        if (!found) GTEST_SKIP() << error;
        text_ = std::make_unique<sdl::TextPainter>(*found);
        game_ = std::make_unique<driver::HeadlessGame>(gameArt(), driver::HeadlessSetup{store_.path(), false, 0});
        game_->session().step(9000);  // the menu, snow falling
    }

    render::SoftwareCanvas drawnAt(int width, int height) {
        render::SoftwareCanvas canvas(width, height);
        render::StageRenderer(canvas.drawn(), *text_, render::Edges::Feathered).draw(game_->stage());
        return canvas;
    }

    platform::TempFolder store_;
    std::unique_ptr<sdl::TextPainter> text_;
    std::unique_ptr<driver::HeadlessGame> game_;
};

TEST_P(Letterbox, TheBarsAreDarkAndThePictureIsTheOneDrawnAtItsOwnSize) {
    const WindowCase c = GetParam();
    const render::Viewport view(c.width, c.height);
    const render::PixelRect& p = view.picture();
    const render::SoftwareCanvas window = drawnAt(c.width, c.height);
    const render::SoftwareCanvas alone = drawnAt(p.w, p.h);
    const rt::Color bar{0x12, 0x12, 0x14, 255};
    int barPixels = 0, differing = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            if (p.contains(x, y)) {
                const rt::Color a = window.pixel(x, y), b = alone.pixel(x - p.x, y - p.y);
                differing += !(a == b);
            } else {
                EXPECT_EQ(window.pixel(x, y), bar) << x << "," << y;
                ++barPixels;
            }
        }
    EXPECT_EQ(barPixels, c.width * c.height - p.w * p.h);
    EXPECT_GT(barPixels, 0);
    // The same picture; only a few edge pixels, anti-aliased at other
    // sub-pixel positions once shifted, may round differently.
    EXPECT_LE(differing, p.w * p.h / 1000);
}

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         ::testing::Values(WindowCase{"wide", 1200, 600}, WindowCase{"tall", 600, 700}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Letterbox, RegionsDrawnAgainAfterAChangeKeepOffTheBars) {
    render::SoftwareCanvas window(1200, 600);
    render::StageRenderer renderer(window.drawn(), *text_, render::Edges::Feathered);
    game::Session& session = game_->session();
    session.lookAtPicture();
    renderer.draw(game_->stage());
    for (double t = 9033; t < 10000; t += 33.4) {
        session.step(t);
        const rt::PictureChange& change = session.lookAtPicture();
        // Each region lies on the picture, unless the whole was drawn again.
        for (const render::PixelRect& r : renderer.drawRegions(game_->stage(), change.regions, session.pictureWatch()))
            EXPECT_TRUE(r.meet(render::Viewport(1200, 600).picture()) == r || r == window.drawn().whole())
                << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
    const rt::Color bar{0x12, 0x12, 0x14, 255};
    for (int y = 0; y < 600; y += 7) {
        EXPECT_EQ(window.pixel(10, y), bar);
        EXPECT_EQ(window.pixel(1190, y), bar);
    }
}

}  // namespace
