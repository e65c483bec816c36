#include "shell/class_binding.h"

namespace game {

void registerInventoryClasses(rt::ClassRegistry&) {}

}  // namespace game
