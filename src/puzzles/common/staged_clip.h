#pragma once
// A clip that goes through stages, each a frame where it stops: arriving at
// a stage it shows the furthest later stage its flags allow, or arms the
// stage's spot; between stages it plays an animation with input locked. The
// whole clip is one table, read against the art's frames.
//
//   const StagedPlan kMachine{
//       .stages = {{1, {{&MyVar::machine_clicked, "s1"}}, tapOnce("w1", &MyVar::machine_clicked, playFrom(2))},
//                  {"s1", {{&MyVar::weight_hitted, "s3"}}, useItem("w2", Item::Weight, &MyVar::weight_hitted, playFrom("s2"))},
//                  ...},
//       .locks = {{.lockAt = 2, .unlockAt = 9}, ...}};
//   class Machine final : public StagedClip { ... : StagedClip(init, kMachine) {} };

#include <functional>
#include <vector>

#include "inventory/item.h"
#include "kit/game_clip.h"
#include "kit/patterns.h"
#include "runtime/clip.h"

namespace game {

// What a stage arms when no later stage applies.
using StageArm = std::function<void(rt::Clip&)>;

// Where a spot leads: a frame played on from.
struct NextFrame {
    FrameRef frame;
};
inline NextFrame playFrom(FrameRef frame) { return {std::move(frame)}; }

// A spot that acts once: disarms itself, sets `flag` (none: null), moves on.
StageArm tapOnce(const char* spot, Flag flag, NextFrame next);
// A use spot for one item: sets `flag`, spends the item, moves on.
StageArm useItem(const char* spot, Item item, Flag flag, NextFrame next);
// A pick-up: hidden once `taken`, otherwise a press takes the item.
StageArm pickUp(const char* spot, Flag taken, Item item);

struct Stage {
    FrameRef frame;
    std::vector<FlagState> later = {};  // latest first: the first set flag's frame is shown instead
    StageArm arm = {};
    StageArm before = {};  // on every arrival, before the flags are tested
};

struct StagedPlan {
    std::vector<Stage> stages;
    std::vector<GameClip::Span> locks = {};
};

// The plan's frame actions come first on each frame; a subclass adds its
// own with onFrame after them. The plan must outlive the clip.
class StagedClip : public GameClip {
protected:
    StagedClip(const rt::ClipInit& init, const StagedPlan& plan);

private:
    void arrive(const Stage& stage);
};

}  // namespace game
