/*
 * Declares the functions that together fill one class registry, from which the stage picks the
 * class of a clip it makes; the shell and effect groups also take the platform services.
 */
#pragma once
// Each subsystem binds its clip classes to their art symbols.

#include "platform/services.h"
#include "runtime/class_registry.h"

namespace game {

void registerShellClasses(rt::ClassRegistry& classes, platform::Services& services);
void registerWorldClasses(rt::ClassRegistry& classes);
void registerInventoryClasses(rt::ClassRegistry& classes);
void registerHelpClasses(rt::ClassRegistry& classes);
void registerClockClasses(rt::ClassRegistry& classes);
void registerPuzzleClasses(rt::ClassRegistry& classes);
void registerAudioClasses(rt::ClassRegistry& classes);
void registerAdvertClasses(rt::ClassRegistry& classes);
void registerEffectClasses(rt::ClassRegistry& classes, platform::Services& services);

}  // namespace game
