#include "shell/quit_button.h"

#include "shell/game_root.h"

namespace game {

Symbol1copy41_11::Symbol1copy41_11(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        stop();
        if (rt::Clip* ok = child("okBtn"))
            ok->arm(rt::PointerEvent::Click, "okBtn_fun", [this](const rt::PointerInfo&) {
                if (auto* device = root(*this).services.device) device->endProgram();
            });
    });
}

}  // namespace game
