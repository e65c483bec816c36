#include <string>

#include "help/hint_button.h"
#include "help/hint_cards.h"
#include "help/hint_clip.h"
#include "kit/game_clip.h"
#include "shell/class_binding.h"

namespace game {
namespace {

// The walkthrough's yes/no prompt `watch_vid`. The game keeps it hidden and
// opens the page without asking; the clip only holds still.
class WalkthroughPrompt final : public GameClip {
public:
    explicit WalkthroughPrompt(const rt::ClipInit& init) : GameClip(init) { stopOn({1}); }
};

}  // namespace

void registerHelpClasses(rt::ClassRegistry& classes) {
    classes.bind<HintClip>("fdsfsdf_265");
    classes.bind<WalkthroughPrompt>("Symbol2copy2_546");
    for (const HintCard& entry : kHintCards) classes.bind<HintButton>(std::string(entry.buttonClass), entry.card);
}

}  // namespace game
