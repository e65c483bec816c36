// Symbol175_1062, the wheel machine of "f5": three wheels go onto it, one at
// a time, then it shows the colour-path board; solving the board runs the
// machine, sets the room's swing moving and closes the close-up.

#include "kit/game_clip.h"
#include "puzzles/common/item_socket.h"
#include "puzzles/registry.h"
#include "puzzles/wheel_machine/colour_paths.h"
#include "world/room_view.h"

namespace game {
namespace {

using V = MyVar;

constexpr SocketPiece kWheels[] = {{Item::GreenWheel, &V::greenwheel_hitted, "b2"},
                                   {Item::BlueWheel, &V::bluewheel_hitted, "b3"},
                                   {Item::SkyBlueWheel, &V::skybluewheel_hitted, "b1"}};
constexpr ItemSocket kAxles{kWheels, &V::all_wheels_hitted};

constexpr int kBoard = 2;
constexpr int kRunning = 3;
constexpr int kRunEnd = 52;
constexpr int kRest = 53;
constexpr const char* kSolved = "s1";

class WheelMachine final : public GameClip {
public:
    explicit WheelMachine(const rt::ClipInit& init) : GameClip(init), board_(*this, [this] { solved(); }) {
        onFrame(1, [this] { mounting(); });
        onFrame(kBoard, [this] { showBoard(); });
        lockSpan({.lockAt = kRunning});
        onFrame(kRunEnd, [this] { finished(); });
        onFrame(kRest, [this] { stop(); });
    }

private:
    void mounting() {
        stop();
        showPlacedPieces(*this, kAxles);
        if (flags().wheel_solved) return gotoAndStop(kSolved);
        if (flags().all_wheels_hitted) return gotoAndStop(kBoard);
        armItemSocket(*this, "w1", kAxles, [this] { gotoAndStop(kBoard); });
    }

    void showBoard() {
        stop();
        board_.setUp();
        if (flags().wheel_solved) return gotoAndStop(kSolved);
        board_.arm();
    }

    void solved() {
        flags().wheel_solved = true;
        gotoAndPlay(kRunning);
    }

    // closeCloseUp closes the close-up and so discards this machine: it is the
    // last thing the machine does.
    void finished() {
        game().unlockInput();
        rt::Clip* hotspot = parent();
        auto* view = hotspot ? dynamic_cast<RoomView*>(hotspot->parent()) : nullptr;
        if (!view) return;
        if (rt::Clip* swing = view->child("ss")) swing->gotoAndPlay(2);
        view->closeCloseUp();
    }

    ColourPathBoard board_;
};

}  // namespace

void registerWheelMachine(rt::ClassRegistry& puzzles) { puzzles.bind<WheelMachine>("Symbol175_1062"); }

}  // namespace game
