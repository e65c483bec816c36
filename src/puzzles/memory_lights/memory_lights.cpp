// The memory lights of the desk: ten lights in a ring show the next few of
// their row, the player repeats them, three stages in all; each stage passed
// lights a lamp. After the third the ring flares and the desk shows its main
// view again, from where its lens spot now opens what the lights unlock.

#include "kit/game_clip.h"
#include "puzzles/common/demonstration.h"
#include "puzzles/common/tap_sequence.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

// One stage: the lights it shows (and the player repeats), its lamp, the
// flag it sets. The flags set so far name the current stage.
struct LightsStage {
    int first, last;
    const char* answer;
    const char* lamp;
    Flag passed;
};

constexpr LightsStage kStages[] = {
    {1, 3, "m1m2m3", "c1", &V::option1},
    {4, 7, "m4m5m6m7", "c2", &V::option2},
    {8, 10, "m8m9m10", "c3", &V::option3},
};

// Each show: 1 s before its first light, 1.5 s between lights; the desk's
// back spot beside the lights is silent meanwhile.
constexpr DemonstrationPlan kShow{.firstDelayMs = 1000, .stepMs = 1500, .backSpot = "dd", .backSpotOnParent = true};
constexpr int kDeskMainView = 2;

// The stages judge the record themselves (judge() below), so the record has
// no solution of its own.
const TapSequenceMember kLightTaps{
    .buttons = 10,
    .solution = "",
    .clues = {},
    .solved = nullptr,
    .playsButton = true,
    .glow = rt::Filter::glow(rt::Color{255, 255, 0, 255}, 5, 2),
};

// Frames: 1 the lights, 2..13 the ring flares (input held), 14 ("s1") solved.
class MemoryLights final : public GameClip {
public:
    explicit MemoryLights(const rt::ClipInit& init)
        : GameClip(init),
          taps_(*this, kLightTaps, [] {}),
          show_(*this, kShow, [this] { taps_.armButtons(); }, [this] { taps_.reset(); }) {
        taps_.holdLockDuring(show_);
        taps_.judgeWith([this] { judge(); });
        onFrame(1, [this] { shown(); });
        lockSpan({.lockAt = 2, .endAt = 14});
        onFrame(13, [this] { closed(); });
    }

private:
    void shown() {
        stop();
        taps_.reset();
        if (flags().option3) {
            gotoAndStop("s1");
            return;
        }
        showStage(kStages[0]);
    }

    const LightsStage& current() const {
        if (flags().option2) return kStages[2];
        if (flags().option1) return kStages[1];
        return kStages[0];
    }

    void showStage(const LightsStage& stage) { show_.start(stage.first, stage.last); }

    // A wrong tap is never cleared: the record can no longer match until the
    // show is replayed or the lights are shown again.
    void judge() {
        const LightsStage& stage = current();
        if (taps_.str != stage.answer) return;
        flags().*stage.passed = true;
        requireChild(stage.lamp).gotoAndStop(2);
        taps_.str.clear();
        if (&stage == &kStages[2])
            gotoAndPlay(2);
        else
            showStage(current());
    }

    void closed() {
        game().unlockInput();
        if (parent()) parent()->gotoAndStop(kDeskMainView);
    }

    TapSequence taps_;
    Demonstration show_;
};

}  // namespace

void registerMemoryLights(rt::ClassRegistry& puzzles) { puzzles.bind<MemoryLights>("Symbol117_912"); }

}  // namespace game
