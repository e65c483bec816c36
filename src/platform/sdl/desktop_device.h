#pragma once
// The device on the desktop: the window loop asks it whether to go on, and
// hands it focus changes and keys to pass on to the game's session.

#include "platform/sdl/session_recorder.h"
#include "platform/services.h"

namespace desktop {

class DesktopDevice final : public platform::DeviceService {
public:
    void endProgram() override { ended_ = true; }
    bool ended() const override { return ended_; }
    // Keeps the screen saver off while on.
    void keepAwake(bool on) override;
    // Focus changes and keys go to `session` (the game's session, which
    // passes them to the game's handlers).
    void forwardTo(platform::DeviceEvents* session) { session_ = session; }
    // What reaches the game is also written to `recorder` (null: nothing is).
    void recordTo(SessionRecorder* recorder) { recorder_ = recorder; }

    // Tells the game when the program gains or loses the player's attention;
    // a repeat of the current state is not passed on.
    void setActive(bool active);
    void keyPressed(platform::Key key);
    // The player closes the window: the game is deactivated first, so it
    // saves as when the program goes to the background, then ends.
    void closeWindow();
    bool closedByPlayer() const { return closed_; }

private:
    bool ended_ = false;
    bool closed_ = false;
    bool active_ = true;
    platform::DeviceEvents* session_ = nullptr;
    SessionRecorder* recorder_ = nullptr;
};

}  // namespace desktop
