// The hidden-object search on the living room's cluttered table ("main" m7):
// ten small objects to find by tapping them. Each find ticks the object off
// in the strip below, flies it to the collecting point and pops up the
// running count; eight taps beside them stop the search until the restart
// prompt is tapped. All ten found, the third key lies on the table.

#include <string>

#include "kit/game_clip.h"
#include "puzzles/registry.h"
#include "runtime/stage.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kObjects = 10;
constexpr int kMissesAllowed = 8;
constexpr int kKeyFrame = 2;

// Where the flyer lands and the counter pops up, and where the counter rests.
constexpr float kCollectX = 440, kCollectY = 125;
constexpr float kCounterX = 425, kCounterY = 150;
constexpr float kCounterRestX = 900, kCounterRestY = 130;

// The steps of one find, timed from the tap.
constexpr double kFlashSeconds = 0.5;
constexpr double kFlyAfterMs = 100;
constexpr double kFlySeconds = 0.6;
constexpr double kCountAfterFlyMs = 1200;
constexpr double kPopSeconds = 0.5;
constexpr double kFadeSeconds = 0.3;
constexpr double kKeyAfterMs = 500;

// 1 the search, 2 ("done") the key, 3 ("reset") straight back to a fresh 1.
class HiddenObjects final : public GameClip {
public:
    explicit HiddenObjects(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { setUp(); });
        onFrame(kKeyFrame, [this] {
            stop();
            pickUp("sk", &V::key_taken3, Item::ThirdKey);
        });
        onFrame("reset", [this] { gotoAndStop(1); });
    }

private:
    void setUp() {
        stop();
        found_ = 0;
        misses_ = 0;
        if (restore({{&V::hidden_finish, kKeyFrame}})) return;
        for (int k = 1; k <= kObjects; ++k) {
            rt::Clip* object = &requireChild("d", k);
            armOnce(*object, "findFun", [this, object, k] { find(*object, k); });
        }
        requireChild("kk").arm(rt::PointerEvent::Click, "missFun", [this](const rt::PointerInfo&) { missed(); });
    }

    void find(rt::Clip& object, int k) {
        ++found_;
        requireChild("list").requireChild("t", k).visible = true;  // ticked off in the strip
        game().lockInput();
        stage().flashOut(object, kFlashSeconds);
        rt::Clip* picked = &object;
        after(kFlyAfterMs, [this, picked, k] { fly(*picked, k); });
    }

    // The object's picture flies from where it lay to the collecting point.
    void fly(rt::Clip& object, int k) {
        object.visible = false;
        rt::Clip& flyer = requireChild("fm");
        flyer.x = object.x;
        flyer.y = object.y;
        flyer.visible = true;
        flyer.gotoAndStop(k);
        tween(flyer, {.seconds = kFlySeconds,
                      .props = {{rt::Prop::X, kCollectX}, {rt::Prop::Y, kCollectY}},
                      .ease = rt::Ease::BackOut,
                      .onComplete = [this] { requireChild("sms").gotoAndPlay(2); }});
        after(kCountAfterFlyMs, [this] { popCount(); });
    }

    void popCount() {
        requireChild("fm").visible = false;
        rt::Clip& counter = requireChild("fc");
        counter.alpha = 0.5f;
        if (rt::Clip* count = counter.child("stxt")) count->text = std::to_string(found_);
        counter.x = kCounterX;
        counter.y = kCounterY;
        counter.visible = true;
        tween(counter, {.seconds = kPopSeconds,
                        .props = {{rt::Prop::ScaleX, 4, {0.5f}}, {rt::Prop::ScaleY, 4, {0.5f}}},
                        .onComplete = [this] { fadeCount(); }});
    }

    void fadeCount() {
        tween(requireChild("fc"), {.seconds = kFadeSeconds,
                                   .props = {{rt::Prop::Alpha, 0}},
                                   .onComplete = [this] { countDone(); }});
    }

    void countDone() {
        rt::Clip& counter = requireChild("fc");
        counter.alpha = 1;
        counter.x = kCounterRestX;
        counter.y = kCounterRestY;
        counter.scaleX = counter.scaleY = 1;
        game().unlockInput();
        if (found_ < kObjects || flags().hidden_finish) return;
        game().lockInput();
        flags().hidden_finish = true;
        disarmObjects();
        after(kKeyAfterMs, [this] {
            game().unlockInput();
            gotoAndPlay(kKeyFrame);
        });
    }

    void missed() {
        if (++misses_ < kMissesAllowed) return;
        requireChild("kk").disarm(rt::PointerEvent::Click, "missFun");
        disarmObjects();
        requireChild("tt").gotoAndPlay(2);
        clickOnce("tt", [this] { gotoAndStop("reset"); });
    }

    void disarmObjects() {
        for (int k = 1; k <= kObjects; ++k) requireChild("d", k).disarm(rt::PointerEvent::Click, "findFun");
    }

    int found_ = 0;
    int misses_ = 0;
};

}  // namespace

void registerHiddenObjects(rt::ClassRegistry& puzzles) { puzzles.bind<HiddenObjects>("rfsdfsdgdfg_171"); }

}  // namespace game
