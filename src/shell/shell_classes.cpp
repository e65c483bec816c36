/*
 * Passes one class registry in turn to the five register functions declared here; a further
 * function of this kind needs both its declaration and a call in registerShellClasses.
 */
#include "shell/class_binding.h"

namespace game {

// Each defined in the file of its class.
void registerLevelComplete(rt::ClassRegistry& classes);
void registerLoader(rt::ClassRegistry& classes);
void registerOverlays(rt::ClassRegistry& classes);
void registerPrivacyLink(rt::ClassRegistry& classes);
void registerRatePopup(rt::ClassRegistry& classes);

void registerShellClasses(rt::ClassRegistry& classes, platform::Services&) {
    registerLoader(classes);
    registerLevelComplete(classes);
    registerPrivacyLink(classes);
    registerRatePopup(classes);
    registerOverlays(classes);
}

}  // namespace game
