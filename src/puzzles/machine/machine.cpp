// The machine of the living room ("main" m1): opened by a click, it takes
// the weight and then the rod, runs, and stays finished. Its effect shows in
// the wall box beside it: the next time the box is shown after the rod went
// in, its lid rises once and the paper lies inside.

#include "kit/game_clip.h"
#include "puzzles/common/staged_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kMachineView = 3;
constexpr int kFinishedView = 4;

// The hotspot: 1 in the room, 2 the close-up (the machine, the wall box and
// the lion), 3 the machine up close, 4 the close-up with the machine finished.
class MachineHotspot final : public GameClip {
public:
    explicit MachineHotspot(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { stop(); });
        onFrame(2, [this] { closeUp(); });
        onFrame(kMachineView, [this] { stop(); });
        onFrame(kFinishedView, [this] { stop(); });
    }

private:
    void closeUp() {
        if (restore({{&V::rod_hitted, kFinishedView}})) return;
        clickOnce("w1", [this] { gotoAndStop(flags().rod_hitted ? kFinishedView : kMachineView); });
    }
};

const StagedPlan kMachine{
    .stages = {{1, {{&V::machine_clicked, "s1"}}, tapOnce("w1", &V::machine_clicked, playFrom(2))},
               {"s1", {{&V::weight_hitted, "s3"}}, useItem("w2", Item::Weight, &V::weight_hitted, playFrom("s2"))},
               {"s3", {{&V::rod_hitted, "s5"}}, useItem("w3", Item::Rod, &V::rod_hitted, playFrom("s4"))},
               {"s5"}},
    .locks = {{.lockAt = 2, .unlockAt = 9}, {.lockAt = 11, .unlockAt = 18}, {.lockAt = 20, .unlockAt = 55}},
};

// The machine itself, on frame 3 of its hotspot. When it has run, the
// hotspot shows its finished view, where this clip no longer stands.
class Machine final : public StagedClip {
public:
    explicit Machine(const rt::ClipInit& init) : StagedClip(init, kMachine) {
        onFrame(55, [this] { parent()->gotoAndStop(kFinishedView); });
    }
};

const StagedPlan kPaperReveal{
    .stages = {{1, {{&V::played, "s1"}}, [](rt::Clip& box) {
                    if (GameContext::of(box).flags().rod_hitted) box.gotoAndPlay(2);
                }},
               {"s1", {}, pickUp("sk", &V::paper_taken, Item::Paper)}},
    .locks = {{.lockAt = 2, .unlockAt = 23}},
};

// The wall box: idle until the machine has run, then its lid rises once.
class PaperReveal final : public StagedClip {
public:
    explicit PaperReveal(const rt::ClipInit& init) : StagedClip(init, kPaperReveal) {
        onFrame(2, [this] { flags().played = true; });
    }
};

}  // namespace

void registerMachine(rt::ClassRegistry& puzzles) {
    puzzles.bind<MachineHotspot>("Symbol1copy_137");
    puzzles.bind<Machine>("Symbol80_143");
    puzzles.bind<PaperReveal>("Symbol133_153");
}

}  // namespace game
