#pragma once
// The root clip "Ads" as the game's view: its frames hand over to the game
// the stage carries.

#include "runtime/class_registry.h"

namespace game {

void registerRootView(rt::ClassRegistry& classes);

}  // namespace game
