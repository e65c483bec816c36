#pragma once
// The device in a browser tab. The game has the player's attention while
// the page is shown and the phone is held in landscape; losing it is a
// deactivation (the game saves and falls silent), regaining it an
// activation. The phone's back gesture is the back key. Ending the program
// leaves the page on its closing screen, since a page cannot close itself.

#include "platform/services.h"

namespace web {

class WebDevice final : public platform::DeviceService {
public:
    void endProgram() override;
    bool ended() const override { return ended_; }
    void keepAwake(bool on) override;
    void setEventSink(platform::DeviceEvents* sink) override { sink_ = sink; }

    void setShown(bool shown);
    void setHeld(bool held);  // turned to portrait: the game waits
    void keyPressed(platform::Key key);
    // The game runs on: shown, not held, not ended.
    bool playing() const { return active() && !ended_; }

private:
    bool active() const { return shown_ && !held_; }
    void tell(bool wasActive);

    bool shown_ = true;
    bool held_ = false;
    bool ended_ = false;
    platform::DeviceEvents* sink_ = nullptr;
};

}  // namespace web
