// The privacy link on the menu: a press opens the privacy page.

#include "runtime/class_registry.h"
#include "platform/services.h"
#include "shell/game_context.h"

namespace game {
namespace {

class PrivacyLink final : public rt::Clip {
public:
    explicit PrivacyLink(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] {
            stop();
            arm(rt::PointerEvent::Press, "privacyfun", [this](const rt::PointerInfo&) { openPage(); });
        });
    }

private:
    void openPage() {
        const platform::Services& services = GameContext::of(*this).services();
        if (services.browser) services.browser->open(services.settings.privacyUrl);
    }
};

}  // namespace

void registerPrivacyLink(rt::ClassRegistry& classes) { classes.bind<PrivacyLink>("Symbol1copy99_132"); }

}  // namespace game
