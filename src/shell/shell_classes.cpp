#include "shell/game_root.h"
#include "shell/class_binding.h"
#include "shell/level_complete.h"
#include "shell/loader.h"
#include "shell/patterns.h"
#include "shell/privacy_link.h"
#include "shell/rate_popup.h"

namespace game {

void registerShellClasses(rt::ClassRegistry& classes, platform::Services& services) {
    classes.bind("Ads", [&services](const rt::ClipInit& init) { return std::make_shared<GameRoot>(init, services); });
    classes.bind<Symbol6copy21_1>("Symbol6copy21_1");
    classes.bind<Symbol70copy_3>("Symbol70copy_3");
    classes.bind<Symbol63copy_4>("Symbol63copy_4");
    classes.bind<Symbol1copy99_132>("Symbol1copy99_132");
    classes.bind<morebg_7_7>("morebg_7_7");
    classes.bind<qwDS>("qwDS");
    for (const LockedAnimationClass& locked : kLockedAnimations) {
        const LockSpan span = locked.span;
        classes.bind(locked.linkage,
                     [span](const rt::ClipInit& init) { return std::make_shared<LockedAnimation>(init, span); });
    }
}

}  // namespace game
