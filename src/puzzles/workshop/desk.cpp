// The desk of the workshop: from its main view, the map (seven pieces to
// turn to their right picture, the map lock's clue) and, by the lens spot,
// the lens socket, the memory lights or what they unlock. Each inner view
// has its own back spot dd; the lens, once fitted, stays in its socket.

#include "kit/game_clip.h"
#include "puzzles/common/way_in.h"
#include "puzzles/common/wrapping_stepper.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kMainView = 2;
constexpr int kMap = 3;
constexpr int kLensSocket = 4;
constexpr int kLights = 5;
constexpr int kLightsReward = 6;

const StepperRow kMapPieces{"d", 7, 5, rt::Filter::glow(rt::Color{0, 0, 0, 128}, 6, 5)};

class Desk final : public GameClip {
public:
    explicit Desk(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { stop(); });
        onFrame(kMainView, [this] { showMain(); });
        onFrame(kMap, [this] { showMap(); });
        for (int inner : {kLensSocket, kLights, kLightsReward})
            onFrame(inner, [this] { showInnerScreen(*this, "dd", kMainView); });
    }

private:
    void showMain() {
        showMainView(*this);
        V& progress = flags();
        if (rt::Clip* lensSpot = child("w2")) lensSpot->gotoAndStop(progress.lens_hitted ? 2 : 1);
        if (!progress.map_used) armWayIn(*this, "w1", {}, kMap);
        if (!progress.num_352_used)
            armWayIn(*this, "w2",
                     {{&V::option3, kLightsReward}, {&V::lens_hitted, kLights, [this] { restartLights(); }}},
                     kLensSocket);
    }

    void showMap() {
        showInnerScreen(*this, "dd", kMainView);
        if (flags().map_solved)
            showStepperRowSolved(*this, kMapPieces);
        else
            armStepperRow(*this, kMapPieces, [this] { flags().map_solved = true; });
    }

    // The memory lights start afresh from their first stage on every entry.
    void restartLights() {
        V& progress = flags();
        progress.option1 = progress.option2 = progress.option3 = false;
    }
};

// The socket of desk frame 4: the lens goes in, then the desk shows its
// main view. "s1" is the socket with the lens fitted.
class LensSocket final : public GameClip {
public:
    explicit LensSocket(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { restoreOrArm({{&V::lens_hitted, "s1"}}, [this] { useItem("w1", Item::Lens, {&V::lens_hitted}); }); });
        lockSpan({.lockAt = 2, .unlockAt = 20, .endAt = 21});
        onFrame(20, [this] {
            if (parent()) parent()->gotoAndStop(kMainView);
        });
    }
};

}  // namespace

void registerDesk(rt::ClassRegistry& puzzles) {
    puzzles.bind<Desk>("Symbol96copy_873");
    puzzles.bind<LensSocket>("Symbol106_908");
}

}  // namespace game
