/*
 * Binds the ScrollingBar class to its symbol name in the registry.
 */
#include "inventory/scrolling_bar.h"
#include "shell/class_binding.h"

namespace game {

void registerInventoryClasses(rt::ClassRegistry& classes) { classes.bind<ScrollingBar>("Symbol407copy3_308"); }

}  // namespace game
