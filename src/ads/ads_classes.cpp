#include "shell/class_binding.h"

namespace game {

// Each defined in the file of its class.
void registerConnectivityCheck(rt::ClassRegistry& classes);
void registerExitRelay(rt::ClassRegistry& classes);
void registerQuitButton(rt::ClassRegistry& classes);

// The advert subsystem's clips: the connectivity check, and the exit relay
// and quit button that the exit advert leads to.
void registerAdvertClasses(rt::ClassRegistry& classes) {
    registerConnectivityCheck(classes);
    registerExitRelay(classes);
    registerQuitButton(classes);
}

}  // namespace game
