/*
 * Builds the desktop's services and fills the struct of pointers to them that the game receives,
 * so this object must outlive the session and stay in place.
 */
#include "platform/sdl/desktop_services.h"

#include "platform/sdl/sdl_paths.h"

namespace desktop {

DesktopServices::DesktopServices(const DesktopOptions& options)
    : sound_(options.assets),
      store_(options.storeFolder.empty() ? platform::defaultStoreFolder() : options.storeFolder),
      assets_(options.assets) {
    services_ = {&sound_, &store_, &network_, &browser_, &root_, &device_, platform::Settings::fromBuild(options.pages),
                 &assets_};
    services_.seed = options.seed;
}

void DesktopServices::recordTo(SessionRecorder* recorder) {
    recorder_ = recorder;
    // The device writes keys and activation to the recorder itself.
    device_.recordTo(recorder);
}

}  // namespace desktop
