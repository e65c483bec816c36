// The six-button panel of the living room ("main" m2): twelve presses in the
// order the hall's two clues give (the line poster and the figure painting)
// open it, and all four handles lie inside.

#include <algorithm>
#include <array>
#include <vector>

#include "kit/game_clip.h"
#include "puzzles/common/clue_marker.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr std::array<int, 12> kAnswer = {1, 2, 4, 6, 3, 5, 5, 3, 6, 4, 2, 1};
constexpr int kButtons = 6;
constexpr int kPanelFrame = 2;
constexpr double kPressSeconds = 0.3;

// 1 the panel under its glass lid, 2 the buttons, 3..11 opening, 12 ("s1")
// the handles.
class ButtonPanel final : public GameClip {
public:
    explicit ButtonPanel(const rt::ClipInit& init) : GameClip(init), marker_(*this, {&V::line_seen, &V::SES_seen}) {
        onFrame(1, [this] {
            restoreOrArm({{&V::SES_used, FrameRef::last()}}, [this] { clickOnce("w1", [this] { gotoAndStop(kPanelFrame); }); });
        });
        onFrame(kPanelFrame, [this] { showButtons(); });
        lockSpan({.lockAt = 3, .unlockAt = 11});
        onFrame(FrameRef::last(), [this] {
            stop();
            pickUp("sk", &V::handle_taken, Item::Handle, [this] { takeAllFour(); });
        });
    }

private:
    void showButtons() {
        stop();
        marker_.show();
        pressed_.clear();
        if (flags().SES_used) {
            gotoAndStop("s1");
            return;
        }
        for (int k = 1; k <= kButtons; ++k) {
            rt::Clip* button = child("d", k);
            button->arm(rt::PointerEvent::Click, "btnFun", [this, button, k](const rt::PointerInfo&) { press(*button, k); });
        }
    }

    // A press is taken at once, never held: the next one may come while
    // this button still springs back. The entry is judged as it is made, so
    // leaving while the panel squeezes or opens keeps it solved.
    void press(rt::Clip& button, int k) {
        button.gotoAndPlay(2);
        pressed_.push_back(k);
        const bool solves = judge();
        tween(button, {.seconds = kPressSeconds,
                       .props = {{rt::Prop::Scale, 1, {0.8f}}},
                       .onComplete = [this, solves] {
                           if (solves) gotoAndPlay(3);
                       }});
    }

    // Only the first twelve presses count; a wrong one among them spoils the
    // entry until the panel is shown again. The right twelve before both
    // clues are refused, and the next press starts a new entry.
    bool judge() {
        if (flags().SES_used || pressed_.size() != kAnswer.size()) return false;
        if (!std::equal(kAnswer.begin(), kAnswer.end(), pressed_.begin())) return false;
        if (!marker_.admits()) {
            pressed_.clear();
            return false;
        }
        flags().SES_used = true;
        for (int k = 1; k <= kButtons; ++k) child("d", k)->disarm(rt::PointerEvent::Click, "btnFun");
        return true;
    }

    // One pick-up gives the whole stack of four.
    void takeAllFour() {
        flags().IconCount = 4;
        game().showCount(Item::Handle);
    }

    ClueMarker marker_;
    std::vector<int> pressed_;
};

}  // namespace

void registerButtonPanel(rt::ClassRegistry& puzzles) { puzzles.bind<ButtonPanel>("Symbol8_210"); }

}  // namespace game
