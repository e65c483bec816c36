/*
 * Passes focus changes and keys to the session, writing each to the recorder first; without a
 * session nothing is forwarded or recorded.
 */
#include "platform/sdl/desktop_device.h"

#include <SDL.h>

namespace desktop {

void DesktopDevice::keepAwake(bool on) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

void DesktopDevice::setActive(bool active) {
    if (active == active_) return;
    // Stored before the session check, so the state stays current even without a session.
    active_ = active;
    if (!session_) return;
    if (recorder_) recorder_->activation(active);
    if (active) session_->activated();
    else session_->deactivated();
}

void DesktopDevice::closeWindow() {
    closed_ = true;
    setActive(false);
    endProgram();
}

void DesktopDevice::keyPressed(platform::Key key) {
    if (!session_) return;
    if (recorder_) recorder_->key(key);
    session_->keyPressed(key);
}

}  // namespace desktop
