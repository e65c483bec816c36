/*
 * Shows the closing screen once, however often the program is ended.
 */
#include "platform/web/web_device.h"

#include "platform/web/page.h"

namespace web {

void WebDevice::endProgram() {
    if (ended_) return;
    ended_ = true;
    showClosingScreen();
}

void WebDevice::keepAwake(bool on) { keepScreenOn(on); }

}  // namespace web
