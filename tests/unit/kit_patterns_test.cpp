// The shared clip patterns: restoring a look from the flags, pick-up and use
// spots, locked animations and the pass-through overlay.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/game_clip.h"
#include "kit/refusal.h"
#include "state_fixture.h"

namespace {

using game::FrameRef;
using game::MyVar;
using testing_state::BareGame;
constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;

rt::Shape square(float size) {
    rt::Shape s;
    s.kind = rt::ShapeKind::Rect;
    s.w = s.h = size;
    s.fill = rt::Color{200, 50, 50, 255};
    // The span is longer than any symbol here, so the square is drawn on all its frames.
    s.frames = {1, 1000};
    return s;
}

rt::Symbol symbol(const std::string& name, int frames, float size = 10) {
    rt::Symbol s;
    s.name = name;
    s.frameCount = frames;
    s.shapes.push_back(square(size));
    return s;
}

// A single keyframe at frame 1 keeps the placement at x, y for its whole span.
rt::Placement at(const std::string& name, const std::string& symbolName, float x, float y, int depth) {
    rt::Placement p;
    p.name = name;
    p.symbol = symbolName;
    p.frames = {1, 1000};
    p.depth = depth;
    rt::Keyframe k;
    k.frame = 1;
    k.x = x, k.y = y;
    p.keys.push_back(k);
    return p;
}

// A close-up with three states, latest first: "s2", "s1", its last frame.
class StateClip : public rt::Clip {
public:
    // The table is searched from the top and the first flag that is set decides the frame. Only
    // when none is set does the last argument run and make w1 clickable, so the order of the rows
    // is what makes the latest state win.
    explicit StateClip(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] {
            game::restoreOrArm(*this,
                               {{&MyVar::sheet_hitted1, "s2"}, {&MyVar::fire_hitted, "s1"},
                                {&MyVar::box_clicked, FrameRef::last()}},
                               [this] { child("w1")->arm(kClick, "w1_clk", [](const rt::PointerInfo&) {}); });
        });
    }
};

class PickClip : public rt::Clip {
public:
    // The action runs again for each new clip, so a spot whose flag is already set stays hidden
    // when the room is entered again.
    explicit PickClip(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] {
            stop();
            game::pickUpSpot(*this, "sk", &MyVar::stone_taken, game::Item::Stone);
        });
    }
};

// The lens spot: item 43, locks at 2, unlocks at 20, stops at 21.
class LensSpot : public game::GameClip {
public:
    // A correct use sets both flags, spends the lens and plays on from frame 2, where the lock
    // span takes over. Until then frame 1 holds the clip still.
    explicit LensSpot(const rt::ClipInit& init) : GameClip(init) {
        lockSpan({.lockAt = 2, .unlockAt = 20, .endAt = 21});
        onFrame(1, [this] {
            stop();
            useItem("w1", game::Item::Lens, {&MyVar::lens_hitted, &MyVar::lens_taken});
        });
    }
};

// The root's frame 1 holds the inventory bar (items 1 and 43), a close-up
// host and, when asked, a pass-through overlay over the lens spot.
class PatternTest : public ::testing::Test {
protected:
    // Builds the game anew for the asked host. The bar stands at x 840, clear of the host's spots,
    // and has clips for items 1 and 43 only, so tests can select no others.
    void build(const std::string& host, bool overlay = false) {
        game = std::make_unique<BareGame>([&](rt::ArtLibrary& art, rt::Symbol& root, rt::ClassRegistry& classes) {
            art.add(symbol("Item", 2));
            rt::Symbol content = symbol("Content", 1);
            content.placements = {at("md1", "Item", 0, 0, 1), at("md43", "Item", 0, 60, 2)};
            art.add(std::move(content));
            rt::Symbol bar = symbol("Bar", 1);
            bar.placements = {at("content", "Content", 0, 0, 1)};
            art.add(std::move(bar));
            art.add(symbol("Spot", 1));
            // The three hosts share one layout, so the same taps work for each: w1 is hit at 105,
            // 105 and sk at 205, 105. Their labels put "s1" on frame 3 and "s2" on frame 4, and
            // the last frame is 21.
            for (const char* name : {"StateClip", "PickClip", "LensSpot"}) {
                rt::Symbol s = symbol(name, 21, 1);
                s.labels = {{"s1", 3}, {"s2", 4}};
                s.placements = {at("w1", "Spot", 100, 100, 1), at("sk", "Spot", 200, 100, 2)};
                art.add(std::move(s));
            }
            art.add(symbol("qwDS", 1, 400));
            classes.bind<StateClip>("StateClip");
            classes.bind<PickClip>("PickClip");
            classes.bind<LensSpot>("LensSpot");
            root.placements = {at("pannals", "Bar", 840, 0, 1), at("host", host, 0, 0, 2)};
            // At depth 3 and 400 wide and high, the overlay lies in front of the host and covers
            // both spots.
            if (overlay) root.placements.push_back(at("cover", "qwDS", 0, 0, 3));
        });
        game->ads().inventory.armItems();
    }
    game::Game& ads() { return game->ads(); }
    rt::Clip& host() { return *ads().screen.child("host"); }
    void tap(float x, float y) {
        game->stage().pointerDown(x, y);
        game->stage().pointerUp(x, y);
    }
    // A fresh host clip, as when its room is entered again.
    void reenter() {
        rt::Clip* old = ads().screen.child("host");
        // The name is copied out before the removal, since the old clip must not be used after it.
        // The flags live in the game and not in the clip, so they carry over to the fresh one.
        const std::string symbolName = old->linkageName();
        ads().screen.root().removeChild(old);
        rt::ClipPtr fresh = game->stage().instantiate(symbolName, "host");
        ads().screen.root().addChild(fresh)->enter();
    }
    // Selects through the inventory directly, without a press on the bar.
    void select(int id) { ads().inventory.select(*ads().screen.child("pannals")->child("content")->child("md", id)); }

    std::unique_ptr<BareGame> game;
};

// The flags are set before the clip is entered; frame is where it must rest, and armed tells
// whether w1 must answer a click.
struct RestoreCase {
    const char* name;
    std::vector<bool MyVar::*> flags;
    int frame;
    bool armed;
};

class RestoreFromFlags : public PatternTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreFromFlags, ShowsTheLatestStateOrArms) {
    build("StateClip");
    // Flags must be set before reenter(), because frame 1 reads them as the fresh clip is entered.
    for (auto flag : GetParam().flags) ads().vars.*flag = true;
    reenter();
    EXPECT_EQ(host().currentFrame(), GetParam().frame);
    EXPECT_FALSE(host().isPlaying());
    if (GetParam().armed) {
        EXPECT_TRUE(host().child("w1")->has(kClick, "w1_clk"));
        EXPECT_TRUE(host().child("w1")->buttonMode);
    }
}

// With the flags of "s1" and the last frame both set, the clip rests on 3; adding the one for "s2"
// moves it to 4. The flags are listed in another order than the table's, which must make no
// difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreFromFlags,
    ::testing::Values(RestoreCase{"NoFlag", {}, 1, true}, RestoreCase{"Earliest", {&MyVar::box_clicked}, 21, false},
                      RestoreCase{"Middle", {&MyVar::fire_hitted, &MyVar::box_clicked}, 3, false},
                      RestoreCase{"LatestWins", {&MyVar::box_clicked, &MyVar::fire_hitted, &MyVar::sheet_hitted1}, 4,
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatternTest, PickUpTakesTheItemOnceAndStaysHiddenAfterwards) {
    build("PickClip");
    rt::Clip* spot = host().child("sk");
    EXPECT_TRUE(spot->visible);
    EXPECT_TRUE(spot->buttonMode);
    EXPECT_FALSE(spot->tabEnabled);

    // The item is taken on the press itself, so the checks come before the pointer is released.
    // The handler is gone by then, which keeps a second press from adding the item twice.
    game->stage().pointerDown(205, 105);
    EXPECT_TRUE(ads().vars.stone_taken);
    EXPECT_FALSE(spot->visible);
    EXPECT_FALSE(spot->has(rt::PointerEvent::Press, "takeItem"));
    EXPECT_EQ(ads().fields.array, game::IntList{1});
    game->stage().pointerUp(205, 105);

    reenter();
    EXPECT_FALSE(host().child("sk")->visible);
    EXPECT_FALSE(host().child("sk")->buttonMode);
}

TEST_F(PatternTest, UseSpotRefusesAWrongItemAndNoItemGentlyAndChangesNothing) {
    build("LensSpot");
    // The lens is held but not selected, and holding it is not enough: the first tap is refused
    // just like the later one with item 1.
    ads().fields.array = {43, 1};
    rt::Clip& spot = *host().child("w1");
    tap(105, 105);
    EXPECT_FALSE(ads().vars.lens_hitted);
    EXPECT_TRUE(game::showsRefusal(spot));
    EXPECT_EQ(game->sound().log(), std::vector<std::string>{"play:refuse"});

    select(1);
    // Emptied so that the log can show exactly one sound for the second tap.
    game->sound().clear();
    tap(103, 107);
    EXPECT_FALSE(ads().vars.lens_hitted);
    EXPECT_EQ(host().currentFrame(), 1);
    EXPECT_TRUE(ads().inventory.isSelected(1));
    EXPECT_EQ(ads().fields.array, (game::IntList{43, 1}));
    EXPECT_EQ(game->sound().log(), std::vector<std::string>{"play:refuse"});
    // One ring, at the tap, in front of the spot; it fades and goes by itself.
    ASSERT_EQ(spot.children().size(), 1u);
    const rt::Clip& ring = *spot.children().front();
    // The ring is placed in the spot's own coordinates: the tap at 103, 107 less the spot's 100,
    // 100 gives 3, 7.
    EXPECT_NEAR(ring.x, 3, 0.01);
    EXPECT_NEAR(ring.y, 7, 0.01);
    EXPECT_FALSE(ring.mouseEnabled);
    // After 200 ms the ring is still there and the spot still answers. After 600 ms in all it has
    // removed itself and left no child behind.
    game->stage().advanceBy(200);
    EXPECT_TRUE(game::showsRefusal(spot));
    EXPECT_TRUE(spot.has(kClick, "useItem"));
    game->stage().advanceBy(400);
    EXPECT_FALSE(game::showsRefusal(spot));
    EXPECT_TRUE(spot.children().empty());
}

TEST_F(PatternTest, ARefusalIsSilentWithEffectsOffAndGoesWithItsClip) {
    build("LensSpot");
    // Turns the effects off: the ring still shows, but the sound log stays empty.
    ads().fields.ef_mut = true;
    tap(105, 105);
    EXPECT_TRUE(game::showsRefusal(*host().child("w1")));
    EXPECT_TRUE(game->sound().log().empty());
    reenter();  // the close-up left while the ring wobbles: nothing acts on the old one
    // Runs past the time the old ring would have ended.
    game->stage().advanceBy(600);
    EXPECT_FALSE(game::showsRefusal(*host().child("w1")));
}

TEST_F(PatternTest, UseSpotSpendsTheSelectedItemAndAnimatesLocked) {
    build("LensSpot");
    ads().fields.array = {43, 1};
    select(43);
    tap(105, 105);
    EXPECT_TRUE(ads().vars.lens_hitted);
    EXPECT_TRUE(ads().vars.lens_taken);
    EXPECT_EQ(ads().fields.array, game::IntList{1});
    EXPECT_FALSE(ads().inventory.isSelected(43));
    EXPECT_EQ(host().currentFrame(), 2);
    EXPECT_FALSE(game::showsRefusal(*host().child("w1")));
    EXPECT_TRUE(game->sound().log().empty());
    EXPECT_FALSE(ads().screen.root().mouseEnabled) << "locked on the first moving frame";

    // The clip stands on frame 2, so 17 ticks bring it to 19, still locked. One more reaches 20,
    // where input opens, and frame 21 is the stop.
    game->stage().runTicks(17);
    EXPECT_EQ(host().currentFrame(), 19);
    EXPECT_FALSE(ads().screen.root().mouseChildren);
    game->stage().runTicks(1);
    EXPECT_TRUE(ads().screen.root().mouseEnabled && ads().screen.root().mouseChildren) << "released on the last-but-one frame";
    game->stage().runTicks(5);
    EXPECT_EQ(host().currentFrame(), 21);
    EXPECT_FALSE(host().isPlaying());
    // Its work done, the spot is no hotspot any more: no hand, no refusal.
    EXPECT_FALSE(host().child("w1")->buttonMode);
    tap(105, 105);
    EXPECT_FALSE(game::showsRefusal(*host().child("w1")));
    EXPECT_TRUE(game->sound().log().empty());
}

// The tap at 105, 105 falls on the overlay first. The lens flag can only be set if the overlay
// lets it through to w1.
TEST_F(PatternTest, APassThroughOverlayLetsTapsReachTheSpotBelow) {
    build("LensSpot", true);
    ads().fields.array = {43};
    select(43);
    tap(105, 105);
    EXPECT_TRUE(ads().vars.lens_hitted);
}

// Two animations lock in turn; the first release frees input for both, and
// taps arriving meanwhile are dropped, not kept for later.
TEST_F(PatternTest, TheInputLockIsOneSwitchNotACounter) {
    build("LensSpot");
    ads().fields.array = {43};
    select(43);
    ads().screen.lockInput();
    ads().screen.lockInput();
    tap(105, 105);
    EXPECT_FALSE(ads().vars.lens_hitted) << "a tap during the lock is dropped";
    ads().screen.unlockInput();
    EXPECT_TRUE(ads().screen.root().mouseEnabled && ads().screen.root().mouseChildren);
    EXPECT_FALSE(ads().vars.lens_hitted) << "nothing was queued";
    tap(105, 105);
    EXPECT_TRUE(ads().vars.lens_hitted);
}

// The shell's own locked animations as a player meets them: the frame each
// waits on (0: it plays from the moment it is shown), the frames during
// which input is locked, and the frame it comes to rest on. Each symbol is
// drawn longer than its animation, so the rest frame is the class's doing.
struct LockedAnimationCase {
    const char* linkage;
    int waitsOn;
    int firstLocked, lastLocked;  // 0, 0: never locks
    int restsOn;
};

// Both lock bounds are inclusive: the first row is locked on frames 2 to 8, free on 9 and at rest
// on 10.
const LockedAnimationCase kLockedAnimationCases[] = {
    {"Symbol29copy6_567", 1, 2, 8, 10},
    {"Symbol4copy4_191", 1, 2, 12, 14},
    {"Symbol176copy2_1040", 0, 2, 24, 26},
    {"dfdxvx_616", 1, 0, 0, 15},
};

class ShellLockedAnimation : public ::testing::TestWithParam<LockedAnimationCase> {};

TEST_P(ShellLockedAnimation, LocksAndReleasesOnItsFrames) {
    const LockedAnimationCase& c = GetParam();
    // More than the highest rest frame in the table, 26, so no clip stops merely by running out of
    // frames.
    constexpr int kDrawnFrames = 40;
    // No class is bound here, so the linkage name has to match one the game already knows.
    BareGame game([&](rt::ArtLibrary& art, rt::Symbol& root, rt::ClassRegistry&) {
        art.add(symbol(c.linkage, kDrawnFrames));
        root.placements = {at("anim", c.linkage, 0, 0, 1)};
    });
    rt::Clip& anim = *game.ads().screen.child("anim");
    game::Game& ads = game.ads();
    // Three ticks prove that the clip really waits on frame 1 before it is sent on. A clip that
    // plays from the start gets one tick, and the loop begins at whatever frame it then shows.
    if (c.waitsOn == 1) {
        game.stage().runTicks(3);
        EXPECT_EQ(anim.currentFrame(), 1);
        anim.gotoAndPlay(2);
    } else {
        game.stage().runTicks(1);
    }
    for (int frame = anim.currentFrame(); frame < c.restsOn; ++frame) {
        // An ASSERT, because after one wrong frame the later lock checks would be compared with
        // the wrong frames.
        ASSERT_EQ(anim.currentFrame(), frame);
        const bool locked = frame >= c.firstLocked && frame <= c.lastLocked && c.firstLocked > 0;
        EXPECT_EQ(!ads.screen.root().mouseEnabled, locked) << "frame " << frame;
        game.stage().runTicks(1);
    }
    // Extra ticks show that the clip has stopped and is not just passing its rest frame.
    game.stage().runTicks(5);
    EXPECT_EQ(anim.currentFrame(), c.restsOn);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_TRUE(ads.screen.root().mouseEnabled);
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellLockedAnimation, ::testing::ValuesIn(kLockedAnimationCases),
                         [](const auto& info) { return std::string(info.param.linkage); });

}  // namespace
