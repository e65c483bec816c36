/*
 * Declares the call that binds the door classes in a registry.
 */
#pragma once

#include "runtime/class_registry.h"

namespace game {

void registerDoorClasses(rt::ClassRegistry& classes);

}  // namespace game
