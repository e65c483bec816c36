#pragma once
// The device in a browser tab. The game has the player's attention while
// the page is shown and the phone is held in landscape; the host tells the
// game when that changes (a deactivation saves and silences it). Ending the
// program leaves the page on its closing screen: a page cannot close itself.

#include "platform/services.h"

namespace web {

class WebDevice final : public platform::DeviceService {
public:
    void endProgram() override;
    bool ended() const override { return ended_; }
    void keepAwake(bool on) override;

    bool attending() const { return shown_ && !held_; }
    void setShown(bool shown) { shown_ = shown; }
    void setHeld(bool held) { held_ = held; }  // turned to portrait: the game waits
    // The game runs on: attended and not ended.
    bool playing() const { return attending() && !ended_; }

private:
    bool shown_ = true;
    bool held_ = false;
    bool ended_ = false;
};

}  // namespace web
