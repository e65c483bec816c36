/*
 * Binds the snow's linkage name to a factory; services is captured by reference and must outlive
 * it.
 */
#include "effects/snow_effect.h"
#include "shell/class_binding.h"

namespace game {

void registerEffectClasses(rt::ClassRegistry& classes, platform::Services& services) {
    classes.bind(SnowEffect::kLinkage,
                 [&services](const rt::ClipInit& init) { return std::make_shared<SnowEffect>(init, services); });
}

}  // namespace game
