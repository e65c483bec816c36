#include "shell/ads.h"
#include "shell/class_binding.h"

namespace game {

void registerShellClasses(rt::ClassRegistry& classes, platform::Services& services) {
    classes.bind("Ads", [&services](const rt::ClipInit& init) { return std::make_shared<Ads>(init, services); });
}

}  // namespace game
