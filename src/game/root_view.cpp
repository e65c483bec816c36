// The root clip, bound to the art's root symbol "Ads": ten frames hold every
// screen, and each frame hands over to the game it shows.

#include "game/root_view.h"

#include "game/game.h"
#include "world/rooms.h"

namespace game {
namespace {

constexpr int kLevelCompleteFrame = 10;

class RootView final : public rt::Clip {
public:
    RootView(const rt::ClipInit& init, Game& game) : Clip(init) {
        frameAction(1, [&game] { game.startUp(); });
        frameAction(2, [&game] { game.showMenu(); });
        frameAction(3, [&game] { game.showInstructions(); });
        for (int frame = kMainRoomFrame; frame <= kLastRoomFrame; ++frame)
            frameAction(frame, [&game, frame] { game.enterRoom(frame); });
        frameAction(kLevelCompleteFrame, [&game] { game.showLevelComplete(); });
    }
};

}  // namespace

void registerRootView(rt::ClassRegistry& classes) {
    classes.bind("Ads", [](const rt::ClipInit& init) {
        return std::make_shared<RootView>(init, init.stage->context<Game>());
    });
}

}  // namespace game
