#pragma once
// Binds the tap-sequence panels and their clue clips to their art.

#include "runtime/class_registry.h"

namespace game {

void registerTapPanelClasses(rt::ClassRegistry& classes);

}  // namespace game
