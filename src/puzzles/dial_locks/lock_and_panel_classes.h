#pragma once
// The dial locks, their book clues and the tap-sequence panels, bound to
// their art symbols in one call.

#include "runtime/class_registry.h"

namespace game {

void registerLockAndPanelClasses(rt::ClassRegistry& classes);

}  // namespace game
