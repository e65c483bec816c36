#include "platform/sdl/desktop_services.h"

#include "platform/sdl/sdl_paths.h"

namespace desktop {

DesktopServices::DesktopServices(const std::filesystem::path& assets, const std::filesystem::path& storeFolder)
    : sound_(assets), store_(storeFolder.empty() ? platform::defaultStoreFolder() : storeFolder) {
    services_ = {&sound_, &store_, &network_, &browser_, &root_, &device_, platform::Settings::fromBuild()};
}

}  // namespace desktop
