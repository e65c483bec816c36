// A clip that runs the connectivity check whenever it is shown.

#include "runtime/class_registry.h"
#include "ads/adverts.h"
#include "shell/game_context.h"

namespace game {
namespace {

class ConnectivityCheck final : public rt::Clip {
public:
    explicit ConnectivityCheck(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] {
            stop();
            GameContext::of(*this).adverts().checkConnection();
        });
    }
};

}  // namespace

void registerConnectivityCheck(rt::ClassRegistry& classes) { classes.bind<ConnectivityCheck>("Symbol6copy11_549"); }

}  // namespace game
