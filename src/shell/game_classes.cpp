#include "shell/class_binding.h"
#include "shell/session.h"

namespace game {

// Fills the registry by calling the subsystems' binders in turn; it has to run before the stage
// starts, because a symbol gets only a class already bound.
void registerGameClasses(rt::ClassRegistry& classes, platform::Services& services) {
    registerShellClasses(classes, services);
    registerWorldClasses(classes);
    registerInventoryClasses(classes);
    registerHelpClasses(classes);
    registerClockClasses(classes);
    registerPuzzleClasses(classes);
    registerAudioClasses(classes);
    registerAdvertClasses(classes);
    registerEffectClasses(classes, services);
}

}  // namespace game
