#include "shell/rate_popup.h"

#include "runtime/stage.h"
#include "shell/game_root.h"

namespace game {

morebg_7_7::morebg_7_7(const rt::ClipInit& init) : Clip(init) {
    frameAction(1, [this] {
        stop();
        for (const char* name : {"yes", "no", "rateBtn"}) armSpring(name);
    });
}

void morebg_7_7::armSpring(const char* name) {
    rt::Clip* button = child(name);
    if (!button) return;
    const float ownX = button->scaleX, ownY = button->scaleY;
    const bool rates = std::string_view(name) == "rateBtn";
    button->arm(rt::PointerEvent::Press, "springfun", [this, button, ownX, ownY, rates](const rt::PointerInfo&) {
        button->scaleX = ownX - kShrink;
        button->scaleY = ownY - kShrink;
        stage().tween(*button, {kSpringSeconds, {{rt::Prop::ScaleX, ownX}, {rt::Prop::ScaleY, ownY}}, rt::Ease::BackOut});
        if (rates) root(*this).rateBoxFun();
    });
}

}  // namespace game
