/*
 * Leaves the registry unchanged, as the clock binds no class.
 */
#include "shell/class_binding.h"

namespace game {

void registerClockClasses(rt::ClassRegistry&) {}

}  // namespace game
