#include "platform/web/web_device.h"

#include "platform/web/page.h"

namespace web {

void WebDevice::endProgram() {
    if (ended_) return;
    ended_ = true;
    showClosingScreen();
}

void WebDevice::keepAwake(bool on) { keepScreenOn(on); }

void WebDevice::setShown(bool shown) {
    const bool was = active();
    shown_ = shown;
    tell(was);
}

void WebDevice::setHeld(bool held) {
    const bool was = active();
    held_ = held;
    tell(was);
}

void WebDevice::tell(bool wasActive) {
    if (active() == wasActive || !sink_ || ended_) return;
    if (active()) sink_->activated();
    else sink_->deactivated();
}

void WebDevice::keyPressed(platform::Key key) {
    if (sink_ && !ended_) sink_->keyPressed(key);
}

}  // namespace web
