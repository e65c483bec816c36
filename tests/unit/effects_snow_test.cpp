// The snow: its layers and flakes, how they move, wrap and stretch, the
// wind and gravity changes, and the slideshow behind it, on the test screen
// of tests/data/snow with assets held in memory.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "effects/background_list.h"
#include "effects/snow_effect.h"
#include "platform/headless/memory_assets.h"
#include "runtime/art_loader.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"

namespace {

using game::SnowEffect;

const rt::ArtLibrary& snowArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_TEST_DATA) + "/snow");
    return art;
}

// One colour throughout, so a test can sample any pixel to tell which picture it is looking at,
// whatever the scaling.
std::shared_ptr<rt::Bitmap> plainPicture(int w, int h, std::uint32_t argb) {
    auto picture = std::make_shared<rt::Bitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture->set(x, y, argb);
    return picture;
}

constexpr std::uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu;

// A stage running one screen of the test art, with its assets in memory. Members are destroyed in
// reverse order, so the stage goes first, while the registry, services and assets its clips were
// made with still exist; keep it declared last.
struct SnowScreen {
    platform::MemoryAssets assets;
    platform::Services services;
    rt::ClassRegistry classes;
    std::unique_ptr<rt::Stage> stage;

    // `list` is the text of the background list; null: there is no such file.
    explicit SnowScreen(const char* list, const std::string& screen = "SnowScreen", std::uint64_t seed = 7) {
        // The test lists also name missing.png, which is not added here, so that loading it fails.
        assets.addPicture("a.png", plainPicture(4, 2, kRed));
        assets.addPicture("c.png", plainPicture(2, 2, kBlue));
        if (list) assets.addText("slides.xml", list);
        // The services must be filled in before start(), which makes the snow through the factory
        // below; the slideshow already stands at its first entry when the constructor returns.
        services.assets = &assets;
        services.seed = seed;
        classes.bind(SnowEffect::kLinkage,
                     [this](const rt::ClipInit& init) { return std::make_shared<SnowEffect>(init, services); });
        stage = std::make_unique<rt::Stage>(snowArt(), classes);
        stage->start(screen);
    }
    SnowEffect& snow() { return *stage->root().childAs<SnowEffect>("snow"); }
    rt::Clip& flakes() { return *snow().child("flakes"); }
    rt::Clip& loader() { return *snow().child("background")->child("loader"); }
    rt::Clip& still() { return *snow().child("background")->child("still"); }
    // entry() is where the show stands in the list, shown() the last picture that came up; the two
    // part when a picture fails to load.
    std::string entry() { return snow().slideshow()->entryUrl(); }
    std::string shown() { return snow().slideshow()->shownUrl(); }
};

// The returned temporary is built directly in the caller's variable. That matters because the
// factory holds `this` and the services hold the address of the assets: a named local returned
// from here could be moved and leave both pointing at the old object.
SnowScreen plainSnow(std::uint64_t seed = 7) { return SnowScreen("", "PlainSnowScreen", seed); }

// ---- layers and sizes ----------------------------------------------------

TEST(Snow, DefaultsMakeThirtyTwoLayersOfThirtyTwoFlakesNearestLowest) {
    SnowScreen screen("<backgrounds/>", "PlainSnowScreen");
    SnowEffect& snow = screen.snow();
    EXPECT_EQ(snow.flakeCount(), 1024);
    EXPECT_EQ(snow.child("preview"), nullptr) << "the art's preview picture is removed";
    ASSERT_EQ(screen.flakes().children().size(), 32u);
    for (int depth = 0; depth < 32; ++depth) {
        EXPECT_EQ(screen.flakes().childIndex(&snow.layers().layer(depth)), depth) << "depth 0 lowest";
        EXPECT_EQ(snow.layers().layer(depth).bitmaps.size(), 32u);
    }
    // The nearest flakes are the largest and the most blurred: a 10 px disc
    // with a 5.6 px blur; from depth 6 on, a 0.8 px blur.
    EXPECT_EQ(snow.layers().layer(0).bitmaps[0].picture->width(), 22);
    // The blur adds to the disc on both sides: 10 + 2 x 5.6 = 21.2 needs the 22 pixels above, and
    // 10 + 2 x 0.8 = 11.6 needs 12.
    EXPECT_EQ(snow.layers().layer(6).bitmaps[0].picture->width(), 12);
    EXPECT_EQ(snow.layers().layer(31).bitmaps[0].picture->height(), 12);
    EXPECT_FALSE(snow.mouseEnabled || snow.mouseChildren) << "the snow takes no pointer input";
}

// A layer gets the requested number divided by 32, without the fraction, plus one: 1000 gives 31 +
// 1 = 32 flakes in each of 32 layers, 1024 in all, while 32 gives 1 + 1 = 2 and so 64. For -100
// the result is below zero and there are no flakes.
struct FlakeCountCase {
    int requested;
    int total;
};

class SnowFlakeCount : public testing::TestWithParam<FlakeCountCase> {};

TEST_P(SnowFlakeCount, EachLayerHoldsOneMoreThanAThirtySecond) {
    SnowScreen screen("", "PlainSnowScreen");
    rt::Stage& stage = *screen.stage;
    auto fresh = std::make_shared<SnowEffect>(rt::ClipInit{&stage, nullptr, "fresh"}, screen.services);
    stage.root().addChild(fresh);
    // The number has to be set before the call with false, which is the one that builds the layers
    // from the settings.
    fresh->settings().numOfFlakes = GetParam().requested;
    fresh->componentInspectorSetting(true);
    EXPECT_FALSE(fresh->built()) << "true builds nothing";
    fresh->componentInspectorSetting(false);
    EXPECT_EQ(fresh->flakeCount(), GetParam().total);
    // A few ticks show that layers of each size, even empty ones, can be moved.
    stage.runTicks(3);
}

INSTANTIATE_TEST_SUITE_P(Counts, SnowFlakeCount,
                         testing::Values(FlakeCountCase{1000, 1024}, FlakeCountCase{0, 32}, FlakeCountCase{31, 32},
                                         FlakeCountCase{32, 64}, FlakeCountCase{-100, 0}));

// ---- moving ------------------------------------------------------------

TEST(Snow, NearestFlakesFallSixHundredSeventyFiveFiftyFifthsAsFastAsTheFarthest) {
    SnowScreen screen = plainSnow();
    SnowEffect& snow = screen.snow();
    auto& nearest = snow.layers().layer(0).bitmaps;
    auto& farthest = snow.layers().layer(31).bitmaps;
    // A height of 100 is far from the bottom edge, so no wrap disturbs the measured distances.
    for (auto* flakes : {&nearest, &farthest}) (*flakes)[0].y = 100;
    screen.stage->runTicks(2);  // the far layers move on every other tick, twice as far
    const double near = nearest[0].y - 100, far = farthest[0].y - 100;
    // A layer falls by 330 / (55 + 20 x depth) times the gravity on a tick: 6 x 0.4 = 2.4 px at
    // depth 0, and 330 / 675 x 0.4, about 0.196 px, at depth 31. The ratio holds after an even
    // number of ticks, when both have covered their full distance.
    EXPECT_NEAR(near, 2 * 6 * 0.4, 1e-4);
    EXPECT_NEAR(near / far, 675.0 / 55.0, 1e-3);
}

TEST(Snow, LayersFromEightMoveOnEveryOtherTickByTwiceTheStep) {
    SnowScreen screen = plainSnow();
    SnowEffect& snow = screen.snow();
    // Depths 7 and 8 lie on either side of the change from moving on each tick to moving on every
    // other one.
    for (int depth : {0, 7, 8, 31}) snow.layers().layer(depth).bitmaps[0].y = 50;
    screen.stage->runTicks(1);
    auto yOf = [&](int depth) { return snow.layers().layer(depth).bitmaps[0].y; };
    // In numbers, step8 is about 0.614 px, so the flake at depth 8 goes from 50 to 51.23 on the
    // first tick and is still there after the second, while depth 0 goes to 52.4 and then 54.8.
    const double step0 = 6 * 0.4, step7 = 330.0 / (55 + 140) * 0.4, step8 = 330.0 / (55 + 160) * 0.4;
    EXPECT_NEAR(yOf(0), 50 + step0, 1e-4);
    EXPECT_NEAR(yOf(7), 50 + step7, 1e-4);
    EXPECT_NEAR(yOf(8), 50 + 2 * step8, 1e-4) << "the first tick moves the deep layers";
    screen.stage->runTicks(1);
    EXPECT_NEAR(yOf(0), 50 + 2 * step0, 1e-4);
    EXPECT_NEAR(yOf(8), 50 + 2 * step8, 1e-4) << "the second leaves them";
}

struct WrapCase {
    const char* what;
    float x, y;
    double wind, gravity;
    float wantX, wantY;  // NAN: moved, not wrapped
};

class SnowWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(SnowWrap, AFlakePastAnEdgeComesBackAtTheOther) {
    const WrapCase& c = GetParam();
    SnowScreen screen = plainSnow();
    rt::Clip container(rt::ClipInit{screen.stage.get(), nullptr, "container"});
    game::SnowLayers layers;
    rt::Random random(1);
    // The layers are built without the effect, so that a single move can be made with chosen wind
    // and gravity. The flake is put in place after build(), which positions flakes from the random
    // source.
    layers.build(container, {game::defaultFlakeSample()}, 0.4, 1, {960, 640}, random);
    auto& flake = layers.layer(0).bitmaps[0];
    flake.x = c.x;
    flake.y = c.y;
    game::SnowStep step;
    step.wind = c.wind;
    step.gravity = c.gravity;
    step.area = {960, 640};
    layers.move(step);
    // A flake has a sideways drift of its own that adds to the wind, so it is read back from the
    // layers instead of being written into the cases.
    const double drift = layers.drift(0, 0);
    EXPECT_NEAR(flake.x, std::isnan(c.wantX) ? c.x + drift + 6 * c.wind : c.wantX, 1e-3) << c.what;
    EXPECT_NEAR(flake.y, std::isnan(c.wantY) ? c.y + 6 * c.gravity : c.wantY, 1e-3) << c.what;
}

// The factor 6 is that of depth 0. 639 + 6 x 1 = 645 is past 640, so the flake returns at -16.
// Leaving the drift aside, 958 + 6 x 3 = 976 is past 960 and returns at -16, and -15 - 6 x 3 = -33
// is beyond -16 and returns at 960.
INSTANTIATE_TEST_SUITE_P(
    Edges, SnowWrap,
    testing::Values(WrapCase{"past the bottom", 400, 639, 0, 1, NAN, -16},
                    WrapCase{"past the right", 958, 300, 3, 0, -16, NAN},
                    WrapCase{"past -16 leftwards", -15, 300, -3, 0, 960, NAN},
                    WrapCase{"inside", 400, 300, 0.5, 0.4, NAN, NAN}));

TEST(Snow, WindReachesOneAfterThirtySixTicksAndTwoAfterSeventyTwoGravityUntouched) {
    SnowScreen screen = plainSnow();
    SnowEffect& snow = screen.snow();
    snow.setWind(2);
    // A change is spread over 72 ticks, so from 0 to 2 the wind is 1 at tick 36 and not yet 2 at
    // tick 71. Running on to 80 shows that it stays at its target instead of overshooting.
    for (int tick = 1; tick <= 80; ++tick) {
        screen.stage->runTicks(1);
        ASSERT_DOUBLE_EQ(snow.gravity(), 0.4) << "tick " << tick;
        if (tick == 36) {
            EXPECT_NEAR(snow.wind(), 1, 1e-12);
        } else if (tick == 71) {
            EXPECT_LT(snow.wind(), 2);
        } else if (tick >= 72) {
            EXPECT_DOUBLE_EQ(snow.wind(), 2);
        }
    }
    snow.setGravity(1.4);  // from 0.4: halfway after 36 ticks, while the wind stays
    screen.stage->runTicks(36);
    EXPECT_NEAR(snow.gravity(), 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(snow.wind(), 2);
}

// Both screens have the same seed, so the unresized one tells where each flake would have been.
// The resize comes before a tick on which the deep layers would rest, and must make them move all
// the same.
TEST(Snow, DoublingTheWidthPlacesEveryFlakeAtTwiceWhereItMovesAndMovesEveryLayer) {
    SnowScreen resized = plainSnow(), same = plainSnow();
    resized.stage->runTicks(1);
    same.stage->runTicks(1);  // now a tick that leaves the deep layers where they are
    resized.snow().setWidth(1920);
    resized.stage->runTicks(1);
    same.stage->runTicks(1);
    EXPECT_EQ(resized.snow().width(), 1920);
    int compared = 0;
    for (int depth = 0; depth < 32; ++depth) {
        const auto& moved = resized.snow().layers().layer(depth).bitmaps;
        const auto& plain = same.snow().layers().layer(depth).bitmaps;
        for (std::size_t i = 0; i < moved.size(); ++i) {
            // There is no wind here, so the drift is the whole sideways movement. Layers below 8
            // have already made it on this tick; a deep one has rested and still owes its double
            // step. With a drift of 0.5, a deep flake at 100 would be at 101, and is expected at
            // 202.
            const double drift = same.snow().layers().drift(depth, static_cast<int>(i));
            // Where the unresized flake would be had its layer moved on this tick.
            const double step = depth < 8 ? 0 : 2 * drift;
            const double x = plain[i].x + step;
            if (x <= -16 || x > 960 || plain[i].y > 600) continue;  // wrapped in one of the two
            EXPECT_NEAR(moved[i].x, 2 * x, 1e-2) << "depth " << depth << " flake " << i;
            ++compared;
        }
    }
    // Guards the skipping above: were most of the 1024 flakes left out, the loop would pass
    // without having compared much.
    EXPECT_GT(compared, 900);
}

// Two runs with seed 11 must agree exactly after 40 ticks; the run with seed 12 shows that the
// seed is really used.
TEST(Snow, TheSameSeedFallsTheSameWay) {
    SnowScreen first = plainSnow(11), again = plainSnow(11), other = plainSnow(12);
    for (auto* screen : {&first, &again, &other}) screen->stage->runTicks(40);
    const auto& a = first.snow().layers().layer(3).bitmaps;
    const auto& b = again.snow().layers().layer(3).bitmaps;
    const auto& c = other.snow().layers().layer(3).bitmaps;
    EXPECT_EQ(a[5].x, b[5].x);
    EXPECT_EQ(a[5].y, b[5].y);
    EXPECT_NE(a[5].x, c[5].x);
}

// ---- the slideshow -------------------------------------------------------

constexpr const char* kSlides = R"(<backgrounds>
  <picture url="a.png" duration="2" wind="1"/>
  <picture url="missing.png" duration="12"/>
  <picture duration="5"/>
  <picture url="c.png" duration="6" gravity="1"/>
</backgrounds>)";

TEST(SnowSlideshow, AShortDurationShowsTenSecondsAndAnEntryWithoutWindKeepsIt) {
    SnowScreen screen(kSlides);
    EXPECT_EQ(screen.entry(), "a.png");
    EXPECT_EQ(screen.shown(), "a.png");
    // At 30 ticks a second the 10 s are 300 ticks. The first 72 of them are the length of a wind
    // change, after which the entry's wind has been reached in full.
    screen.stage->runTicks(72);
    EXPECT_DOUBLE_EQ(screen.snow().wind(), 1) << "the entry's wind";
    screen.stage->runTicks(300 - 72);
    EXPECT_EQ(screen.entry(), "a.png") << "still at 10 s";
    screen.stage->runTicks(3);
    EXPECT_EQ(screen.entry(), "missing.png") << "next just after 10 s";
    EXPECT_DOUBLE_EQ(screen.snow().wind(), 1) << "no wind given: the wind stays";
}

TEST(SnowSlideshow, PicturesCoverTheAreaCentredAndFadeIn) {
    SnowScreen screen(kSlides);
    rt::Clip& loader = screen.loader();
    // 4 x 2 onto 960 x 640: scaled by 320 (height decides), its sides cut.
    EXPECT_FLOAT_EQ(loader.scaleX, 320);
    // The width alone would need a scale of 960 / 4 = 240, which leaves the height at 480 of 640;
    // so the larger 640 / 2 = 320 is taken. The picture is then 1280 wide, and (960 - 1280) / 2 =
    // -160 centres it.
    EXPECT_FLOAT_EQ(loader.x, -160);
    EXPECT_FLOAT_EQ(loader.y, 0);
    EXPECT_FLOAT_EQ(loader.alpha, 0);
    screen.stage->runTicks(15);  // half of a 1 s fade
    // The first tick of a fade still shows alpha 0, so 15 ticks make 14 of the 30 parts.
    EXPECT_NEAR(loader.alpha, 14.0 / 30, 1e-6);
    screen.stage->runTicks(20);
    EXPECT_FLOAT_EQ(loader.alpha, 1);
}

TEST(SnowSlideshow, ALoadErrorLeavesThePreviousPictureAsAStillAndTheShowGoesOn) {
    SnowScreen screen(kSlides);
    screen.stage->runTicks(303);
    EXPECT_EQ(screen.entry(), "missing.png");
    EXPECT_EQ(screen.shown(), "a.png");
    EXPECT_TRUE(screen.loader().bitmaps.empty()) << "the loader is empty";
    // When the next entry starts, what was on the screen is kept as a bitmap of the whole area,
    // 960 x 640, so the loader can be emptied without leaving a gap.
    ASSERT_EQ(screen.still().bitmaps.size(), 1u);
    const rt::Bitmap& still = *screen.still().bitmaps[0].picture;
    EXPECT_EQ(still.width(), 960);
    EXPECT_EQ(still.at(480, 320), kRed) << "the snapshot of the red picture";
    // 12 s later the entry without a url fails like a load error; 10 s after
    // that (its "5" is too short for a duration of its own) the blue one fades in.
    screen.stage->runTicks(12 * 30 + 2);
    EXPECT_EQ(screen.entry(), "");
    EXPECT_EQ(screen.shown(), "a.png");
    EXPECT_EQ(screen.still().bitmaps[0].picture->at(10, 10), kRed);
    // By the rule of shownSeconds a "5" stands for five seconds, as it is above three. These 302
    // ticks therefore run about 150 into c.png, whose own six seconds last 180.
    screen.stage->runTicks(10 * 30 + 2);
    EXPECT_EQ(screen.entry(), "c.png");
    EXPECT_EQ(screen.shown(), "c.png");
    EXPECT_EQ(screen.still().bitmaps[0].picture->at(10, 10), kRed) << "the red still under the blue fade";
    // The entry without a url makes no request to the assets, so three loads stand for four
    // entries.
    EXPECT_EQ(screen.assets.loads(), (std::vector<std::string>{"a.png", "missing.png", "c.png"}));
}

TEST(SnowSlideshow, APictureThatCannotBeShownIsNamedOnceByItsAddress) {
    testing::internal::CaptureStderr();
    SnowScreen screen(R"(<l><p url="a.png" duration="4"/><p url="missing.png" duration="4"/></l>)");
    // Each entry takes 4 s, 120 ticks, and 2 spare ticks carry the show past the change. Three
    // changes lead from a.png to missing.png, a.png and missing.png again, so the failure happens
    // twice and must be reported once.
    screen.stage->runTicks(3 * (4 * 30 + 2));  // round the list and back to the missing one
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(screen.assets.loads(), (std::vector<std::string>{"a.png", "missing.png", "a.png", "missing.png"}));
    const std::string line = "snow: the picture \"missing.png\" cannot be shown";
    ASSERT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << "named once: " << said;
    EXPECT_EQ(said.find("a.png\" cannot"), std::string::npos) << said;
}

TEST(SnowSlideshow, AfterTheLastEntryTheFirstComesAgain) {
    SnowScreen screen(R"(<l><p url="a.png" duration="4"/><p url="c.png" duration="4"/></l>)");
    screen.stage->runTicks(2 * (4 * 30 + 2));
    EXPECT_EQ(screen.entry(), "a.png");
    // a.png, c.png and a.png again: coming round the list loads the first picture anew.
    EXPECT_EQ(screen.assets.loads().size(), 3u);
}

// ---- mends ---------------------------------------------------------------

bool allFinite(SnowEffect& snow) {
    // A coordinate that is not a number would never recover, because its comparisons with the
    // edges are false and it would not wrap.
    for (int depth = 0; depth < 32; ++depth)
        for (const auto& flake : snow.layers().layer(depth).bitmaps)
            if (!std::isfinite(flake.x) || !std::isfinite(flake.y)) return false;
    return true;
}

TEST(SnowMends, ASizeOfZeroAndBackLeavesEveryFlakeSomewhere) {
    SnowScreen screen(kSlides);
    // Resizing scales the positions, and from 0 back to 960 there is no finite ratio to scale by.
    // The ticks in between make the flakes move while the area is empty.
    screen.snow().setWidth(0);
    screen.snow().setHeight(0);
    screen.stage->runTicks(3);
    EXPECT_TRUE(allFinite(screen.snow()));
    screen.snow().setWidth(960);
    screen.snow().setHeight(640);
    screen.stage->runTicks(400);  // with a picture loading at size 0 and one after
    EXPECT_TRUE(allFinite(screen.snow()));
    EXPECT_TRUE(std::isfinite(screen.loader().scaleX));
}

TEST(SnowMends, AFadeOfNoSecondsShowsThePictureAtOnce) {
    SnowScreen screen("", "PlainSnowScreen");
    auto fresh = std::make_shared<SnowEffect>(rt::ClipInit{screen.stage.get(), nullptr, "fresh"}, screen.services);
    screen.stage->root().addChild(fresh);
    // Set before load(), so that the first picture already fades with it. With a normal fade of 1
    // s the alpha would still be 0 after one tick; a length of 0 must not be divided by.
    fresh->settings().transitionDuration = 0;
    fresh->load(std::vector<game::BackgroundEntry>{{"a.png", 10, {}, {}}});
    screen.stage->runTicks(1);
    EXPECT_FLOAT_EQ(fresh->child("background")->child("loader")->alpha, 1);
}

struct UnusableListCase {
    const char* what;
    const char* list;  // null: the file is not there
};

class SnowUnusableList : public testing::TestWithParam<UnusableListCase> {};

TEST_P(SnowUnusableList, FallsWithoutPictures) {
    SnowScreen screen(GetParam().list);
    // 400 ticks go beyond the 10 s of a default entry, so a picture requested late would be caught
    // too.
    screen.stage->runTicks(400);
    EXPECT_EQ(screen.snow().flakeCount(), 1024);
    EXPECT_TRUE(screen.assets.loads().empty()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Lists, SnowUnusableList,
                         testing::Values(UnusableListCase{"empty", "<backgrounds/>"},
                                         UnusableListCase{"broken XML", "<backgrounds><picture url="},
                                         UnusableListCase{"no text at all", ""},
                                         UnusableListCase{"no such file", nullptr}));

// ---- the list ------------------------------------------------------------

struct DurationCase {
    const char* duration;  // null: missing
    double seconds;
};

class SnowDuration : public testing::TestWithParam<DurationCase> {};

// A duration counts when the whole text is a number above 3: "3" still gives 10 while "3.5" is
// kept, and "12s" fails for its trailing letter.
TEST_P(SnowDuration, ShortOrBadMeansTenSeconds) {
    EXPECT_DOUBLE_EQ(game::shownSeconds(GetParam().duration), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Durations, SnowDuration,
                         testing::Values(DurationCase{"2", 10}, DurationCase{"3", 10}, DurationCase{"3.5", 3.5},
                                         DurationCase{"12", 12}, DurationCase{nullptr, 10}, DurationCase{"", 10},
                                         DurationCase{"ten", 10}, DurationCase{"12s", 10}, DurationCase{"nan", 10}));

TEST(SnowList, ReadsEachElementsAttributes) {
    auto list = game::readBackgroundList(R"(<b><p url="x.png" wind="0.5"/><!-- note --><p gravity="bad"/></b>)");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].url, "x.png");
    EXPECT_EQ((*list)[0].wind, 0.5);
    EXPECT_FALSE((*list)[0].gravity);
    // An element without a url stays in the list with an empty one, so it keeps its turn in the
    // show.
    EXPECT_EQ((*list)[1].url, "");
    EXPECT_FALSE((*list)[1].gravity) << "not a number: no change";
    // Here a tag is not closed: the result is no list at all, not the entries read up to that
    // point.
    EXPECT_FALSE(game::readBackgroundList("<b><p></b>"));
}

}  // namespace
