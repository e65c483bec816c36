/*
 * Registers the snow clip under its linkage name, with the services passed by reference instead of
 * copied.
 */
#include <functional>

#include "effects/snow_effect.h"
#include "shell/class_binding.h"

namespace game {

void registerEffectClasses(rt::ClassRegistry& classes, platform::Services& services) {
    classes.bind<SnowEffect>(SnowEffect::kLinkage, std::ref(services));
}

}  // namespace game
