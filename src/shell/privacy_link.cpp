#include "shell/privacy_link.h"

#include "shell/game_root.h"

namespace game {

Symbol1copy99_132::Symbol1copy99_132(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        stop();
        arm(rt::PointerEvent::Press, "privacyfun", [this](const rt::PointerInfo&) {
            platform::Services& services = root(*this).services;
            if (services.browser) services.browser->open(services.settings.privacyUrl);
        });
    });
}

}  // namespace game
