// The lion cabinet of the hall ("f1" m8). Its close-up leads, by progress,
// to the steps (the chain and the memory sequence), the five lion slots,
// the five lion heads and, once they are solved, the open cabinet with its
// four prizes. Every inner screen has the back spot bb; the room's back
// button shows only on the close-up itself. The heads' order is on the
// brass plaque of the cabinet's front, by the marks on their brows.

#include <string>

#include "kit/game_clip.h"
#include "puzzles/common/stack_use_spot.h"
#include "puzzles/common/way_in.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kCloseUp = 2;
constexpr int kSteps = 3;
constexpr int kStepsSolved = 4;
constexpr int kSlots = 5;
constexpr int kLionCount = 5;
constexpr int kHeadCount = 5;
constexpr double kHeadsArmDelayMs = 100;
constexpr double kOpeningDelayMs = 1000;
constexpr const char* kHeadOrder = "m1m2m3m4m5m5m1m4m2m3";
// From the sixth click of an attempt the heads play their second animation.
constexpr std::size_t kSecondAnimationFrom = 10;

const StackUse kLionSlots{"w1", Item::LionFigure,
                          {&V::lion_hitted1, &V::lion_hitted2, &V::lion_hitted3, &V::lion_hitted4, &V::lion_hitted5}};

const Rewards kPrizes{.items = {{"sk", &V::greenwheel_taken, Item::GreenWheel},
                                {"sk1", &V::paper_taken1, Item::SecondPaper},
                                {"sk2", &V::candle_taken, Item::Candle},
                                {"sk3", &V::box_taken, Item::Box}}};

class LionCabinet final : public GameClip {
public:
    explicit LionCabinet(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { inRoom(); });
        onFrame(kCloseUp, [this] { closeUp(); });
        onFrame(kSteps, [this] { inner(); });
        onFrame(kStepsSolved, [this] {
            inner();
            clickOnce("w1", [this] { gotoAndStop(kSlots); });
        });
        onFrame(kSlots, [this] { slots(); });
        lockSpan({.lockAt = 6, .unlockAt = 11});
        onFrame("s2", [this] {
            inner();
            clickOnce("w2", [this] { gotoAndStop("s3"); });
        });
        onFrame("s3", [this] { heads(); });
        onFrame("s4", [this] {
            inner();
            pickUpAll(kPrizes);
        });
    }

private:
    void inRoom() {
        stop();
        const V& f = flags();
        if (f.greenwheel_taken && f.paper_taken1 && f.candle_taken && f.box_taken) requireChild("fc").visible = false;
    }

    void closeUp() {
        showMainView(*this);
        armWayIn(*this, "dd", {{&V::lions_used, "s4"}, {&V::steps_used, kStepsSolved}}, kSteps);
    }

    void inner() { showInnerScreen(*this, "bb", kCloseUp); }

    // The slots fill in order, whatever the player clicks; the fifth lion
    // starts the animation that opens the way to the heads.
    void slots() {
        inner();
        showFilledParts(*this, kLionSlots, "b");
        if (flags().lion_hitted5) {
            gotoAndStop("s2");
            return;
        }
        stackUseSpot(*this, kLionSlots, [this](int part) {
            showFilledPart(*this, "b", part);
            if (part == kLionCount) gotoAndPlay("s1");
        });
    }

    // The heads answer 100 ms after the screen shows; each head owns its
    // own delay, so a quick way back leaves nothing waiting on them.
    void heads() {
        showInnerScreen(*this, "bb", "s2");
        entered_.clear();
        if (flags().lions_used) {
            gotoAndStop("s4");
            return;
        }
        for (int k = 1; k <= kHeadCount; ++k) {
            rt::Clip* head = &requireChild("m", k);
            head->after(kHeadsArmDelayMs, [this, head] {
                head->gotoAndStop(1);
                head->arm(rt::PointerEvent::Click, "headFun", [this, head](const rt::PointerInfo&) { headClicked(*head); });
            });
        }
    }

    void headClicked(rt::Clip& head) {
        if (entered_.size() >= kSecondAnimationFrom)
            head.gotoAndPlay("s1");
        else
            head.gotoAndPlay(2);
        entered_ += head.name();
        const std::string target = kHeadOrder;
        if (target.compare(0, entered_.size(), entered_) != 0) {
            entered_.clear();
            for (int k = 1; k <= kHeadCount; ++k) requireChild("m", k).gotoAndStop(1);
            return;
        }
        if (entered_ != target || flags().lions_used) return;
        flags().lions_used = true;
        game().lockInput();
        after(kOpeningDelayMs, [this] {
            game().unlockInput();
            gotoAndStop("s4");
        });
    }

    std::string entered_;
};

// A lion head: it rests on frame 1 and after each of its two animations.
class LionHead final : public GameClip {
public:
    explicit LionHead(const rt::ClipInit& init) : GameClip(init) {
        for (int rest : {1, 7, 13}) onFrame(rest, [this] { stop(); });
    }
};

}  // namespace

void registerLionCabinet(rt::ClassRegistry& puzzles) {
    puzzles.bind<LionCabinet>("Symbol22_613");
    for (const char* head : {"LionHead1", "LionHead2", "LionHead3", "LionHead4", "LionHead5"})
        puzzles.bind<LionHead>(head);
}

}  // namespace game
