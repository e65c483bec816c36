#include "shell/class_binding.h"

namespace game {

void registerEffectClasses(rt::ClassRegistry&) {}

}  // namespace game
