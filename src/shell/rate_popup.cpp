// The rate popup: its three buttons spring back when pressed and lead nowhere.

#include "kit/game_clip.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"

namespace game {
namespace {

// Subtracted from the scale, not multiplied: a button at 1.0 drops to 0.7, one at 0.5 to 0.2.
constexpr float kShrink = 0.3f;
constexpr double kSpringSeconds = 0.2;

class RatePopup final : public GameClip {
public:
    explicit RatePopup(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            stop();
            for (const char* name : {"yes", "no", "rateBtn"}) armSpring(name);
        });
    }

private:
    void armSpring(const char* name) {
        rt::Clip* button = child(name);
        if (!button) return;
        // The resting scale is read once, when the button is armed. Reading it inside the press
        // handler would take a half-sprung size as the target if the button were pressed again
        // during the tween, and the button would end up smaller.
        const float ownX = button->scaleX, ownY = button->scaleY;
        button->arm(rt::PointerEvent::Press, "springfun", [this, button, ownX, ownY](const rt::PointerInfo&) {
            button->scaleX = ownX - kShrink;
            button->scaleY = ownY - kShrink;
            stage().tween(*button, {kSpringSeconds, {{rt::Prop::ScaleX, ownX}, {rt::Prop::ScaleY, ownY}}, rt::Ease::BackOut});
        });
    }
};

}  // namespace

void registerRatePopup(rt::ClassRegistry& classes) { classes.bind<RatePopup>("morebg_7_7"); }

}  // namespace game
