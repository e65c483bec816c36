#include "ads/connectivity_check.h"
#include "shell/class_binding.h"

namespace game {

void registerAdvertClasses(rt::ClassRegistry& classes) { classes.bind<Symbol6copy11_549>("Symbol6copy11_549"); }

}  // namespace game
