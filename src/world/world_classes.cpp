#include "shell/class_binding.h"

namespace game {

void registerWorldClasses(rt::ClassRegistry&) {}

}  // namespace game
