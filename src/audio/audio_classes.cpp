#include "shell/class_binding.h"

namespace game {

void registerAudioClasses(rt::ClassRegistry&) {}

}  // namespace game
