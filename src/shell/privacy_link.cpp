// The privacy link on the menu: a press opens the privacy page.

#include "kit/game_clip.h"
#include "platform/services.h"
#include "runtime/class_registry.h"
#include "shell/game_context.h"

namespace game {
namespace {

class PrivacyLink final : public GameClip {
public:
    explicit PrivacyLink(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            stop();
            arm(rt::PointerEvent::Press, "privacyfun", [this](const rt::PointerInfo&) { openPage(); });
        });
    }

private:
    void openPage() { game().openPage(game().services().settings.privacyUrl); }
};

}  // namespace

void registerPrivacyLink(rt::ClassRegistry& classes) { classes.bind<PrivacyLink>("Symbol1copy99_132"); }

}  // namespace game
