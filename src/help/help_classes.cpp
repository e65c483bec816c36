#include <memory>
#include <string>

#include "help/hint_button.h"
#include "help/hint_cards.h"
#include "help/hint_clip.h"
#include "shell/class_binding.h"

namespace game {
namespace {

// The walkthrough's yes/no prompt `watch_vid`. The game keeps it hidden and
// opens the page without asking; the clip only holds still.
class WalkthroughPrompt final : public rt::Clip {
public:
    explicit WalkthroughPrompt(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] { stop(); });
    }
};

}  // namespace

void registerHelpClasses(rt::ClassRegistry& classes) {
    classes.bind<HintClip>("fdsfsdf_265");
    classes.bind<WalkthroughPrompt>("Symbol2copy2_546");
    for (const HintCard& entry : kHintCards) {
        const int card = entry.card;
        classes.bind(std::string(entry.buttonClass),
                     [card](const rt::ClipInit& init) { return std::make_shared<HintButton>(init, card); });
    }
}

}  // namespace game
