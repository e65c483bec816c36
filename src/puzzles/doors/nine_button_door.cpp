// The nine-button door of the hall ("f1" m10): five of its nine round
// buttons pressed in the right order, once both clues were seen, open it;
// it keeps the box, and its doorway leads to the gallery. The round plate
// ("f1" m9) is the first of its clues.

#include "kit/game_clip.h"
#include "puzzles/common/tap_sequence.h"
#include "puzzles/common/way_in.h"
#include "puzzles/registry.h"
#include "world/passage.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kButtonCount = 9;
constexpr int kDoorFrame = 2;
constexpr int kButtonsFrame = 3;
constexpr int kUnlockFrame = 9;
constexpr int kOpenInTheRoom = 11;

const TapSequenceMember kNineButtons{
    .buttons = kButtonCount,
    .solution = "m5m9m7m1m3",
    .clues = {&V::round_seen, &V::sheet_seen},
    .solved = &V::round_used,
    .playsButton = false,
};

class NineButtonDoor final : public GameClip {
public:
    explicit NineButtonDoor(const rt::ClipInit& init)
        : GameClip(init), buttons_(*this, kNineButtons, [this] { opened(); }) {
        onFrame(1, [this] { restore({{&V::round_used, kOpenInTheRoom}}); });
        onFrame(kDoorFrame, [this] { atDoor(); });
        onFrame(kButtonsFrame, [this] { atButtons(); });
        lockSpan({.lockAt = frameOf("s1"), .unlockAt = kUnlockFrame});
        onFrame("s2", [this] { atDoorway(); });
    }

private:
    void atDoor() {
        showMainView(*this);
        if (flags().round_used) {
            gotoAndStop("s2");
            return;
        }
        clickOnce("w1", [this] { gotoAndStop(kButtonsFrame); });
    }

    // Zoomed on the buttons: only `dd` leads back, and a new try starts
    // with every showing of this frame.
    void atButtons() {
        showInnerScreen(*this, "dd", kDoorFrame);
        buttons_.reset();
        if (flags().round_used) {
            gotoAndStop("s2");
            return;
        }
        buttons_.armButtons();
    }

    void opened() {
        game().spend(Item::Box);
        gotoAndPlay("s1");
    }

    void atDoorway() {
        showMainView(*this);
        for (int k = 1; k <= kButtonCount; ++k)
            if (rt::Clip* button = child("m", k)) button->visible = false;
        armPassage(requireChild("ww"), "f4");
    }

    TapSequence buttons_;
};

class RoundPlate final : public GameClip {
public:
    explicit RoundPlate(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { stop(); });
        clueFrame(2, &V::round_seen);
        onFrame(3, [this] { stop(); });
    }
};

}  // namespace

void registerNineButtonDoor(rt::ClassRegistry& puzzles) {
    puzzles.bind<NineButtonDoor>("Symbol26_677");
    puzzles.bind<RoundPlate>("Symbol21_612");
}

}  // namespace game
