// The steps screen of the lion cabinet: the chain hangs on the hook and is
// pulled; then six of the ten steps light one after the other, two seconds
// apart, and the player repeats them. The second hook has lost its tip and
// takes no chain, so the chain only ever hangs in one place.

#include <string>

#include "kit/game_clip.h"
#include "puzzles/common/demonstration.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kStepCount = 10;
constexpr double kRevisitDelayMs = 1500;
constexpr double kStepLitMs = 1000;
constexpr const char* kStepOrder = "m1m2m3m4m5m6";
constexpr int kCabinetStepsSolved = 4;
// Six steps, two seconds apart; the cabinet's back spot waits meanwhile.
constexpr DemonstrationPlan kStepsShown{.stepMs = 2000, .first = 1, .last = 6, .backSpot = "bb", .backSpotOnParent = true};

class Steps final : public GameClip {
public:
    explicit Steps(const rt::ClipInit& init)
        : GameClip(init), shown_(*this, kStepsShown, [this] { armSteps(); }, [this] { entered_.clear(); }) {
        onFrame(1, [this] { showSteps(); });
    }

    // The steps light in turn.
    void demonstrate() { shown_.start(); }

private:
    void showSteps() {
        stop();
        entered_.clear();
        if (flags().steps_used || !flags().chain_clicked) return;
        shown_.startAfter(kRevisitDelayMs);
    }

    void armSteps() {
        for (int k = 1; k <= kStepCount; ++k) {
            rt::Clip* step = &requireChild("m", k);
            step->arm(rt::PointerEvent::Click, "stepFun", [this, step](const rt::PointerInfo&) { stepClicked(*step); });
        }
    }

    // A wrong step spoils the entry until the show is replayed or the screen
    // is shown again.
    void stepClicked(rt::Clip& step) {
        entered_ += step.name();
        game().lockInput();
        step.gotoAndPlay(2);
        after(kStepLitMs, [this] {
            game().unlockInput();
            if (entered_ != kStepOrder || flags().steps_used) return;
            flags().steps_used = true;
            if (parent()) parent()->gotoAndStop(kCabinetStepsSolved);
        });
    }

    Demonstration shown_;
    std::string entered_;
};

// The hook: empty, the chain hanging, the pull (3 to 11), pulled ("s1").
class ChainHook final : public GameClip {
public:
    explicit ChainHook(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            restoreOrArm({{&V::chain_clicked, "s1"}, {&V::chain_hitted, 2}},
                         [this] { useItem("w1", Item::Chain, {&V::chain_hitted}, [this] { gotoAndStop(2); }); });
        });
        onFrame(2, [this] {
            restoreOrArm({{&V::chain_clicked, "s1"}}, [this] {
                clickOnce("w1", &V::chain_clicked, [this] { gotoAndPlay(3); });
            });
        });
        lockSpan({.lockAt = 3, .unlockAt = 11, .endAt = 12});
        onFrame(11, [this] {
            if (Steps* steps = parent() ? parent()->childAs<Steps>("cc") : nullptr) steps->demonstrate();
        });
    }
};

// The second hook, its tip broken off: it stays empty whatever is selected.
class BrokenHook final : public GameClip {
public:
    explicit BrokenHook(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { stop(); });
    }
};

}  // namespace

void registerChainAndSteps(rt::ClassRegistry& puzzles) {
    puzzles.bind<Steps>("Symbol47copy_614");
    puzzles.bind<ChainHook>("Symbol44_623");
    puzzles.bind<BrokenHook>("ghgfhfh_629");
}

}  // namespace game
