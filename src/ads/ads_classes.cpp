#include "shell/class_binding.h"

namespace game {

void registerAdvertClasses(rt::ClassRegistry&) {}

}  // namespace game
