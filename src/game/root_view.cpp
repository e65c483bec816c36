// The root clip, bound to the art's root symbol "Ads": ten frames hold every
// screen, and each frame hands over to the game it shows.

#include "game/root_view.h"

#include "game/game.h"
#include "kit/game_clip.h"
#include "world/rooms.h"

namespace game {
namespace {

constexpr int kLevelCompleteFrame = 10;

class RootView final : public GameClip {
public:
    RootView(const rt::ClipInit& init, Game& game) : GameClip(init) {
        onFrame(1, [&game] { game.startUp(); });
        onFrame(2, [&game] { game.showMenu(); });
        onFrame(3, [&game] { game.showInstructions(); });
        for (int frame = kMainRoomFrame; frame <= kLastRoomFrame; ++frame)
            onFrame(frame, [&game, frame] { game.enterRoom(frame); });
        onFrame(kLevelCompleteFrame, [&game] { game.showLevelComplete(); });
        stage().onRelease(*this, "playerInput", [&game](const rt::PointerInfo&) { game.lifecycle.playerInput(); });
    }
};

}  // namespace

void registerRootView(rt::ClassRegistry& classes) {
    classes.bind("Ads", [](const rt::ClipInit& init) {
        return std::make_shared<RootView>(init, init.stage->context<Game>());
    });
}

}  // namespace game
