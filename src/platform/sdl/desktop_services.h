#pragma once
// The services the game gets on the desktop, owned together: SDL sound, the
// file store, the system's network, the browser, no adverts, the device.

#include <filesystem>

#include "platform/common/file_store.h"
#include "platform/linux/network_linux.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/desktop_device.h"
#include "platform/sdl_media/file_assets.h"
#include "platform/sdl/desktop_browser.h"
#include "platform/sdl/sdl_sound.h"

namespace desktop {

class DesktopServices {
public:
    explicit DesktopServices(const DesktopOptions& options);

    platform::Services& services() { return services_; }
    DesktopDevice& device() { return device_; }
    platform::SystemNetwork& network() { return network_; }
    platform::DesktopBrowser& browser() { return browser_; }
    // What the player does is written to `recorder` (null: not recorded).
    void recordTo(SessionRecorder* recorder);
    SessionRecorder* recorder() const { return recorder_; }

private:
    platform::SdlSound sound_;
    platform::FileStore store_;
    platform::SystemNetwork network_;
    platform::DesktopBrowser browser_;
    platform::NoAdClient root_;
    DesktopDevice device_;
    sdl::FileAssets assets_;
    platform::Services services_;
    SessionRecorder* recorder_ = nullptr;
};

}  // namespace desktop
