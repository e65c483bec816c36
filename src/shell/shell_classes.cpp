#include "shell/game_root.h"
#include "shell/class_binding.h"
#include "shell/patterns.h"

namespace game {

// Each defined in the file of its class.
void registerLevelComplete(rt::ClassRegistry& classes);
void registerLoader(rt::ClassRegistry& classes);
void registerPrivacyLink(rt::ClassRegistry& classes);
void registerRatePopup(rt::ClassRegistry& classes);

void registerShellClasses(rt::ClassRegistry& classes, platform::Services& services) {
    classes.bind("Ads", [&services](const rt::ClipInit& init) { return std::make_shared<GameRoot>(init, services); });
    registerLoader(classes);
    registerLevelComplete(classes);
    registerPrivacyLink(classes);
    registerRatePopup(classes);
    classes.bind<qwDS>("qwDS");
    for (const LockedAnimationClass& locked : kLockedAnimations) {
        const LockSpan span = locked.span;
        classes.bind(locked.linkage,
                     [span](const rt::ClipInit& init) { return std::make_shared<LockedAnimation>(init, span); });
    }
}

}  // namespace game
