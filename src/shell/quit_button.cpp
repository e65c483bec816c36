// A quit button: a click on its `okBtn` ends the program at once, unsaved.

#include "runtime/class_registry.h"
#include "platform/services.h"
#include "shell/game_context.h"

namespace game {
namespace {

class QuitButton final : public rt::Clip {
public:
    explicit QuitButton(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] {
            stop();
            if (rt::Clip* ok = child("okBtn"))
                ok->arm(rt::PointerEvent::Click, "okBtn_fun", [this](const rt::PointerInfo&) {
                    if (auto* device = GameContext::of(*this).services().device) device->endProgram();
                });
        });
    }
};

}  // namespace

void registerQuitButton(rt::ClassRegistry& classes) { classes.bind<QuitButton>("Symbol1copy41_11"); }

}  // namespace game
