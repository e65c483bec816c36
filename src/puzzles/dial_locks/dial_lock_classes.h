#pragma once
// Binds the six dial locks to their art symbols.

#include "runtime/class_registry.h"

namespace game {

void registerDialLockClasses(rt::ClassRegistry& classes);

}  // namespace game
