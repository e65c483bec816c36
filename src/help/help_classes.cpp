#include "shell/class_binding.h"

namespace game {

void registerHelpClasses(rt::ClassRegistry&) {}

}  // namespace game
