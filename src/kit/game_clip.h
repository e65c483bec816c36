#pragma once
// The base of every game clip class. A clip class is a table of frame
// actions built from the shared moves below: restore the look from the
// flags or arm the spot, a spot that answers one click, an item used on a
// spot, a pick-up, a span of frames that holds input, a frame that shows a
// clue. Everything a clip does to the rest of the game goes through game().
//
//   class LeverBox final : public GameClip {
//   public:
//       explicit LeverBox(const rt::ClipInit& init) : GameClip(init) {
//           onFrame(1, [this] { restoreOrArm({{&MyVar::wheel_used, 21}},
//                                            [this] { useItem("w1", Item::Wheel, {&MyVar::wheel_used}); }); });
//           lockSpan({.lockAt = 2, .unlockAt = 20, .endAt = 21});
//           onFrame(21, [this] { pickUp("sk", &MyVar::knife_taken, Item::Knife); });
//       }
//   };

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "kit/patterns.h"
#include "runtime/clip.h"
#include "runtime/tween.h"
#include "shell/game_context.h"

namespace game {

class GameClip : public rt::Clip {
public:
    explicit GameClip(const rt::ClipInit& init) : Clip(init) {}

    // Frames of an animation that holds input: the clip stops on `stopAt`
    // (where it waits to be started), input locks on `lockAt`, unlocks on
    // `unlockAt`, and the clip stops on `endAt`; 0 leaves that frame alone.
    struct Span {
        FrameRef stopAt = 0;
        FrameRef lockAt = 0;
        FrameRef unlockAt = 0;
        FrameRef endAt = 0;
    };

protected:
    // The game as a clip may touch it.
    GameContext game() const { return GameContext::of(*this); }
    MyVar& flags() const { return game().flags(); }

    // Adds `action` to the frame's actions; several on one frame run in the
    // order they were added.
    void onFrame(const FrameRef& frame, std::function<void()> action);
    // Frames where the clip simply stops.
    void stopOn(std::initializer_list<FrameRef> frames);
    // A frame that shows a clue: the clip stops there and `seen` is set.
    void clueFrame(const FrameRef& frame, Flag seen);
    // The frame actions of an animation that holds input.
    void lockSpan(const Span& span);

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
                   const std::string& handler = "clickOnce");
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

    // Timers are the clip's own (after, every, cancel); so are its tweens:
    // the completion step is skipped once this clip is discarded.
    rt::TweenId tween(rt::Clip& target, rt::TweenPlan plan);
    rt::TweenId tween(rt::TweenPlan plan) { return tween(*this, std::move(plan)); }

private:
    using rt::Clip::frameAction;
};

}  // namespace game
