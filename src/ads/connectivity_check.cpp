#include "ads/connectivity_check.h"

#include "shell/game_root.h"

namespace game {

Symbol6copy11_549::Symbol6copy11_549(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        stop();
        root(*this).adverts.isConnectionOn();
    });
}

}  // namespace game
