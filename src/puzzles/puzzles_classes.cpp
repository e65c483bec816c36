#include "shell/class_binding.h"

namespace game {

void registerPuzzleClasses(rt::ClassRegistry&) {}

}  // namespace game
