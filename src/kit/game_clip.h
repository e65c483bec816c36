#pragma once
// The base of a puzzle's clip class. A puzzle is a table of frame actions
// built from the shared moves below: restore the solved look from the flags
// or arm the spot, a spot that answers one click, an item used on a spot, a
// pick-up, a span of frames that holds input, a frame that shows a clue.
// Everything a puzzle does to the rest of the game goes through game().
//
//   class LeverBox final : public PuzzleClip {
//   public:
//       explicit LeverBox(const rt::ClipInit& init) : PuzzleClip(init) {
//           onFrame(1, [this] { restoreOrArm({{&MyVar::wheel_used, 21}},
//                                            [this] { useItem("w1", Item::Wheel, {&MyVar::wheel_used}); }); });
//           lockSpan({.lockAt = 2, .unlockAt = 20, .endAt = 21});
//           onFrame(21, [this] { pickUp("sk", &MyVar::knife_taken, Item::Knife); });
//       }
//   };

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"
#include "runtime/tween.h"
#include "shell/game_context.h"
#include "shell/patterns.h"

namespace game {

class PuzzleClip : public rt::Clip {
public:
    explicit PuzzleClip(const rt::ClipInit& init) : Clip(init) {}

    // Frames of a locked animation: input locks on `lockAt`, unlocks on
    // `unlockAt`, the clip stops on `endAt`; 0 leaves that frame alone.
    struct Span {
        int lockAt = 0;
        int unlockAt = 0;
        int endAt = 0;
    };

protected:
    // The game as a clip may touch it.
    GameContext game() const { return GameContext::of(*this); }
    MyVar& flags() const { return game().flags(); }

    // Adds `action` to the frame's actions; several on one frame run in the
    // order they were added (use this, never frameAction, in a puzzle).
    void onFrame(FrameRef frame, std::function<void()> action);
    // A frame that shows a clue: the clip stops there and `seen` is set.
    void clueFrame(FrameRef frame, Flag seen) {
        onFrame(std::move(frame), [this, seen] {
            stop();
            flags().*seen = true;
        });
    }

    // Stops, then shows the frame of the first set flag (latest state first);
    // false when none is set.
    bool restore(std::initializer_list<FlagState> states) { return restoreFromFlags(*this, states); }
    // restore(), or `arm` when no state applies.
    void restoreOrArm(std::initializer_list<FlagState> states, const std::function<void()>& arm) {
        game::restoreOrArm(*this, states, arm);
    }

    // The first click on child `spot` disarms it, then runs `then`.
    void clickOnce(std::string_view spot, std::function<void()> then, const std::string& handler = "clickOnce") {
        game::clickOnce(*this, spot, handler, std::move(then));
    }
    // The same, setting `tapped` before `then` runs.
    void clickOnce(std::string_view spot, Flag tapped, std::function<void()> then,
                   const std::string& handler = "clickOnce") {
        clickOnce(spot, [this, tapped, then = std::move(then)] {
            flags().*tapped = true;
            then();
        }, handler);
    }
    // A click on child `spot` with `item` selected sets `setFlags`, spends the
    // item and runs `then` (by default: play on from frame 2).
    void useItem(std::string_view spot, Item item, std::vector<Flag> setFlags, std::function<void()> then = {}) {
        useSpot(*this, spot, item, std::move(setFlags), std::move(then));
    }
    // Child `spot` holds `item`: hidden once `taken` is set, else a press
    // takes it, then runs `then` if given.
    void pickUp(std::string_view spot, Flag taken, Item item, std::function<void()> then = {}) {
        pickUpSpot(*this, spot, taken, item, std::move(then));
    }
    // Child `picture` shows an item that lies elsewhere: hidden once `taken` is set.
    void hideOnceTaken(std::string_view picture, Flag taken) { game::hideOnceTaken(*this, picture, taken); }
    // Every pick-up of a reward frame, stackable items included.
    void pickUpAll(const Rewards& rewards) { restoreRewards(*this, rewards); }
    // The frame actions of a locked animation.
    void lockSpan(const Span& span);

    // Timers are the clip's own (after, every, cancel); so are its tweens:
    // the completion step is skipped once this clip is discarded.
    rt::TweenId tween(rt::Clip& target, rt::TweenPlan plan);
    rt::TweenId tween(rt::TweenPlan plan) { return tween(*this, std::move(plan)); }

private:
    using rt::Clip::frameAction;
    void runFrame(int frame);

    std::map<int, std::vector<std::function<void()>>> frameTable_;
};

}  // namespace game
