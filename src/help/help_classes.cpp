#include <memory>
#include <string>

#include "help/hint_button.h"
#include "help/hint_cards.h"
#include "help/hint_clip.h"
#include "help/walkthrough_prompt.h"
#include "shell/class_binding.h"

namespace game {

void registerHelpClasses(rt::ClassRegistry& classes) {
    classes.bind<HintClip>("fdsfsdf_265");
    classes.bind<Symbol2copy2_546>("Symbol2copy2_546");
    for (const HintCard& entry : kHintCards) {
        const int card = entry.card;
        classes.bind(std::string(entry.buttonClass),
                     [card](const rt::ClipInit& init) { return std::make_shared<HintButton>(init, card); });
    }
}

}  // namespace game
