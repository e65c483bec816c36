// The handle plate of the hall ("f1" m3): the four handles go into its four
// holes one at a time; then they are dials, and set as the figure painting
// shows they open the plate on the sheet. The plate as the room shows it is
// a room look (world/room_look.cpp).

#include <array>

#include "kit/game_clip.h"
#include "puzzles/common/clue_marker.h"
#include "puzzles/common/dial_turn.h"
#include "puzzles/common/stack_use_spot.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kHolesFrame = 2;
constexpr int kDialsFrame = 3;
constexpr int kOpenFrame = 4;
constexpr double kOpeningMs = 1000;

const StackUse kHandles{"w1", Item::Handle,
                        {&V::handle_hitted1, &V::handle_hitted2, &V::handle_hitted3, &V::handle_hitted4}};
// The frame each dial must show: up, down, up, down.
constexpr std::array<int, 4> kDialSolution = {1, 3, 1, 3};

class HandleFitting final : public GameClip {
public:
    explicit HandleFitting(const rt::ClipInit& init) : GameClip(init), marker_(*this, {&V::knife_seen}) {
        onFrame(1, [this] { stop(); });
        onFrame(kHolesFrame, [this] { showHoles(); });
        onFrame(kDialsFrame, [this] { showDials(); });
        onFrame(kOpenFrame, [this] {
            stop();
            pickUp("sk", &V::sheet_taken, Item::Sheet);
        });
    }

private:
    void showHoles() {
        stop();
        showFilledParts(*this, kHandles, "b");
        if (restore({{&V::knife_used, kOpenFrame}, {&V::all_handle_hitted, kDialsFrame}})) return;
        stackUseSpot(*this, kHandles, [this](int hole) { handlePlaced(hole); });
    }

    void handlePlaced(int hole) {
        showFilledPart(*this, "b", hole);
        if (!allSet(flags(), kHandles.parts)) return;
        flags().all_handle_hitted = true;
        gotoAndStop(kDialsFrame);
    }

    void showDials() {
        stop();
        marker_.show();
        if (restore({{&V::knife_used, kOpenFrame}})) return;
        for (int k = 1; k <= 4; ++k) {
            rt::Clip* dial = child("d", k);
            dial->arm(rt::PointerEvent::Click, "dialFun", [this, dial](const rt::PointerInfo&) { turn(*dial); });
        }
    }

    void turn(rt::Clip& dial) {
        turnToNextFrame(dial);
        for (int k = 1; k <= 4; ++k)
            if (child("d", k)->currentFrame() != kDialSolution[k - 1]) return;
        if (!marker_.admits()) return;
        flags().knife_used = true;
        for (int k = 1; k <= 4; ++k) child("d", k)->disarm(rt::PointerEvent::Click, "dialFun");
        game().lockInput();
        after(kOpeningMs, [this] {
            game().unlockInput();
            gotoAndStop(kOpenFrame);
        });
    }

    ClueMarker marker_;
};

}  // namespace

void registerHandleFitting(rt::ClassRegistry& puzzles) {
    puzzles.bind<HandleFitting>("Symbol41_683");
}

}  // namespace game
