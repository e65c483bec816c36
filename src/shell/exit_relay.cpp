#include "shell/exit_relay.h"

#include "shell/game_root.h"

namespace game {

Symbol14copy12_21::Symbol14copy12_21(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] { stop(); });
    frameAction(kOpenFrame, [this] {
        root(*this).lifecycle.ETween1();
        gotoAndStop(1);
    });
}

}  // namespace game
