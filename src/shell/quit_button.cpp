// A quit button: a click on its `okBtn` ends the program at once, unsaved.

#include "kit/game_clip.h"
#include "platform/services.h"
#include "runtime/class_registry.h"
#include "shell/game_context.h"

namespace game {
namespace {

class QuitButton final : public GameClip {
public:
    explicit QuitButton(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            stop();
            if (rt::Clip* ok = child("okBtn"))
                ok->arm(rt::PointerEvent::Click, "okBtn_fun", [this](const rt::PointerInfo&) {
                    if (auto* device = game().services().device) device->endProgram();
                });
        });
    }
};

}  // namespace

void registerQuitButton(rt::ClassRegistry& classes) { classes.bind<QuitButton>("Symbol1copy41_11"); }

}  // namespace game
