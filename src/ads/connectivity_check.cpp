// A clip that runs the connectivity check whenever it is shown.

#include "ads/adverts.h"
#include "kit/game_clip.h"
#include "runtime/class_registry.h"
#include "shell/game_context.h"

namespace game {
namespace {

class ConnectivityCheck final : public GameClip {
public:
    explicit ConnectivityCheck(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            stop();
            game().adverts().checkConnection();
        });
    }
};

}  // namespace

void registerConnectivityCheck(rt::ClassRegistry& classes) { classes.bind<ConnectivityCheck>("Symbol6copy11_549"); }

}  // namespace game
