// The exit relay `Exitbgshow`: shown at its open frame, it opens the exit
// dialog and goes back to rest on frame 1.

#include "kit/game_clip.h"
#include "runtime/class_registry.h"
#include "shell/game_context.h"
#include "shell/lifecycle.h"
#include "shell/screen_frames.h"

namespace game {
namespace {

class ExitRelay final : public GameClip {
public:
    explicit ExitRelay(const rt::ClipInit& init) : GameClip(init) {
        stopOn({1});
        onFrame(kExitRelayOpenFrame, [this] {
            game().lifecycle().openExitDialog();
            gotoAndStop(1);
        });
    }
};

}  // namespace

void registerExitRelay(rt::ClassRegistry& classes) { classes.bind<ExitRelay>("Symbol14copy12_21"); }

}  // namespace game
