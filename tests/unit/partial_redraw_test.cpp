// Drawing only what changed gives the very picture a whole redraw gives:
// the game is played through the loader, the menu and every room, with the
// items flying into the bar and the pointer passing over the hotspots, and
// after each step the picture drawn region by region (over the backdrop
// kept under the snow, where there is one, and under what is kept above
// it) is compared pixel for pixel with one drawn afresh, at the stage's
// size and at a larger one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/headless_game.h"
#include "platform/common/temp_folder.h"
#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "runtime/art_loader.h"
#include "runtime/bitmap_drawing.h"
#include "runtime/picture_watch.h"
#include "game/game.h"
#include "kit/refusal.h"
#include "runtime/hit_test.h"

namespace {

// The art is loaded on the first call and then shared by every test in the process, so the
// returned reference stays valid throughout.
const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

struct OutputSize {
    int width, height;
};

class PartialRedraw : public ::testing::TestWithParam<OutputSize> {
protected:
    void SetUp() override {
        std::string error;
        auto found = sdl::findFontFiles(sdl::usualFontFolders(), error);
        if (!found) GTEST_SKIP() << error;
        text_ = std::make_unique<sdl::TextPainter>(*found);
        game_ = std::make_unique<driver::HeadlessGame>(gameArt(), driver::HeadlessSetup{store_.path(), false, 0});
        keptCanvas_ = std::make_unique<render::SoftwareCanvas>(size().width, size().height);
        kept_ = std::make_unique<render::StageRenderer>(keptCanvas_->drawn(), *text_, render::Edges::Feathered);
    }

    static OutputSize size() { return GetParam(); }
    rt::Stage& stage() { return game_->stage(); }
    game::Game& root() { return stage().context<game::Game>(); }

    // Brings the kept picture up to date by its changed regions only.
    void drawChanges() {
        rt::PictureChange change = watch_.look(stage().root());
        if (change.whole) kept_->draw(stage());
        else if (!change.none()) kept_->drawRegions(stage(), change.regions, watch_);
        overBackdrop_ = overBackdrop_ || kept_->drawsOverBackdrop();
        aboveKept_ = aboveKept_ || kept_->keepsAbove();
    }

    // The number of pixels where the kept picture differs from a fresh one.
    int differingPixels() {
        render::SoftwareCanvas fresh(size().width, size().height);
        render::StageRenderer renderer(fresh.drawn(), *text_, render::Edges::Feathered);
        renderer.draw(stage());
        int differing = 0;
        for (int y = 0; y < size().height; ++y)
            for (int x = 0; x < size().width; ++x)
                if (!(fresh.pixel(x, y) == keptCanvas_->pixel(x, y))) ++differing;
        return differing;
    }

    std::vector<rt::Color> keptPixels() const {
        std::vector<rt::Color> pixels;
        for (int y = 0; y < size().height; ++y)
            for (int x = 0; x < size().width; ++x) pixels.push_back(keptCanvas_->pixel(x, y));
        return pixels;
    }

    void playFor(double ms, double step, const std::string& where) {
        // Changes are drawn after each step but compared once at the end. With 1000 ms and a step
        // of 100 that is ten partial draws on top of each other, and an area left stale stays
        // wrong until something draws over it.
        for (double t = 0; t < ms; t += step) {
            stage().advanceBy(step);
            drawChanges();
        }
        EXPECT_EQ(differingPixels(), 0) << where << " at " << stage().now() << " ms";
    }

    void passPointerOver(const std::string& where) {
        // The pointer visits a grid of points 110 apart across and 120 apart down, drawing after
        // each move, so hover effects both appear and go away between draws.
        for (float y = 40; y < rt::kStageHeight; y += 120)
            for (float x = 40; x < rt::kStageWidth; x += 110) {
                stage().pointerMove(x, y);
                drawChanges();
            }
        EXPECT_EQ(differingPixels(), 0) << where << " after the pointer passed";
    }

    platform::TempFolder store_;
    std::unique_ptr<sdl::TextPainter> text_;
    std::unique_ptr<driver::HeadlessGame> game_;
    std::unique_ptr<render::SoftwareCanvas> keptCanvas_;
    std::unique_ptr<render::StageRenderer> kept_;
    rt::PictureWatch watch_;
    bool overBackdrop_ = false;  // some picture was drawn over a kept backdrop
    bool aboveKept_ = false;     // and under what was kept above the moving layer
};

TEST_P(PartialRedraw, LoaderAndMenuMatchAWholeRedraw) {
    drawChanges();
    for (int part = 0; part < 8; ++part) playFor(1000, 100, "loader and menu");
    passPointerOver("menu");
    EXPECT_TRUE(overBackdrop_) << "the snow falls over a kept backdrop";
    EXPECT_TRUE(aboveKept_) << "and under the menu kept above it";
}

// Tick by tick, as the window draws: the snow's deeper layers move every
// other tick, and the buttons above it change while it falls.
TEST_P(PartialRedraw, ChangesAboveTheFallingSnowMatchAWholeRedraw) {
    stage().advanceBy(9000);
    drawChanges();
    playFor(1000, 1000.0 / 30, "menu, snow falling");
    ASSERT_TRUE(kept_->keepsAbove()) << "the menu is kept above the snow";
    rt::Clip* play = root().screen.child("play_btn");
    ASSERT_TRUE(play);
    play->visible = false;
    playFor(200, 1000.0 / 30, "menu, the play button hidden");
    play->visible = true;
    play->alpha = 0.5f;
    playFor(200, 1000.0 / 30, "menu, the play button faded");
    play->alpha = 1;
    for (int step = 0; step < 6; ++step) {
        play->x += 3;
        playFor(1000.0 / 30, 1000.0 / 30, "menu, the play button moving");
    }
    playFor(500, 1000.0 / 30, "menu, the play button still again");
    EXPECT_TRUE(kept_->keepsAbove()) << "kept again once the buttons are still";

    // A soft picture, scaled, over the snow, and the buttons glowing: what
    // blends with the snow is drawn again only where a flake passes.
    auto soft = std::make_shared<rt::Clip>(rt::ClipInit{&stage(), nullptr, "soft"});
    auto disc = std::make_shared<rt::Bitmap>(rt::filledCircle(40, {255, 236, 190, 255}));
    rt::blurBitmap(*disc, 8, 8, 2);
    soft->bitmaps.push_back({disc, 0, 0, true});
    soft->x = 620, soft->y = 90, soft->scaleX = soft->scaleY = 1.5f, soft->alpha = 0.8f;
    root().screen.root().addChild(soft);
    play->filters.push_back(rt::Filter::glow({255, 220, 120, 255}));
    root().screen.child("loadbtn")->filters.push_back(rt::Filter::blur(4));
    playFor(1000, 1000.0 / 30, "menu, a soft picture and glowing buttons over the snow");
    EXPECT_TRUE(kept_->keepsAbove()) << "kept with the picture and the glow";
}

TEST_P(PartialRedraw, EveryRoomWithItemsFlyingInMatchesAWholeRedraw) {
    stage().advanceBy(8000);
    drawChanges();
    root().beginPlay();
    for (int id = 1; id <= 12; ++id) root().fields.array.push_back(id);
    for (int frame = 4; frame <= 9; ++frame) {
        std::string where = "room frame " + std::to_string(frame);
        root().screen.root().gotoAndStop(frame);
        playFor(400, 1000.0 / 30, where + ", items flying in");
        playFor(1600, 250, where + ", still");
        passPointerOver(where);
    }
}

TEST_P(PartialRedraw, OnlyWhatMovedIsDrawnAgain) {
    stage().advanceBy(8000);
    root().beginPlay();
    root().screen.root().gotoAndStop(4);
    stage().advanceBy(3000);
    drawChanges();
    EXPECT_TRUE(watch_.look(stage().root()).none()) << "nothing happened between two looks";

    rt::Clip* drawnChild = nullptr;
    for (const auto& c : stage().root().children())
        if (watch_.drawnBounds(*c)) drawnChild = c.get();
    ASSERT_TRUE(drawnChild);
    rt::Clip& moved = *drawnChild;
    moved.x += 7;
    rt::PictureChange change = watch_.look(stage().root());
    ASSERT_FALSE(change.whole);
    ASSERT_FALSE(change.regions.empty());
    moved.x -= 7;
    EXPECT_FALSE(watch_.look(stage().root()).none()) << "moving back is a change too";
    EXPECT_TRUE(watch_.look(stage().root()).none());
}

// The pressed look and the refusal come and go in the changed regions, and
// leave the picture exactly as it was.
TEST_P(PartialRedraw, ThePressedRingAndTheRefusalLeaveThePictureAsItWas) {
    stage().advanceBy(8000);
    root().beginPlay();
    root().screen.root().gotoAndStop(4);
    stage().advanceBy(3000);
    drawChanges();
    const std::vector<rt::Color> before = keptPixels();
    rt::Clip& spot = *root().screen.root().child("holder")->child("dor")->child("m1");
    const rt::Box box = rt::stageBounds(spot);
    const float x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
    stage().pointerDown(x, y);
    ASSERT_EQ(stage().pressedButton(), &spot);

    drawChanges();
    EXPECT_EQ(differingPixels(), 0) << "pressed";
    EXPECT_NE(keptPixels(), before) << "the ring shows";
    stage().pointerMove(x + 400, y);
    stage().pointerUp(x + 400, y);
    drawChanges();
    EXPECT_EQ(differingPixels(), 0) << "released outside";
    EXPECT_EQ(keptPixels(), before);

    game::refuse(spot);
    playFor(200, 1000.0 / 30, "refusing");
    EXPECT_NE(keptPixels(), before) << "the refusal shows";
    playFor(600, 1000.0 / 30, "refused");  // a fresh picture has no ring: neither has the kept one
    EXPECT_FALSE(game::showsRefusal(spot));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartialRedraw, testing::Values(OutputSize{960, 640}, OutputSize{1920, 1080}),
                         [](const testing::TestParamInfo<OutputSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
