#pragma once
// One run of a recording played into the window's game, each step at its
// virtual time, as the headless driver plays the same lines.

#include <cstddef>
#include <optional>

#include "driver/recording.h"
#include "platform/sdl/desktop_device.h"
#include "shell/session.h"

namespace desktop {

class SessionReplay {
public:
    // `relaunchAfter`: the recording goes on in another run after these steps.
    SessionReplay(const driver::RecordedRun& run, bool relaunchAfter) : run_(run), relaunchAfter_(relaunchAfter) {}

    // Steps the session up to `nowMs`, each step due on the way delivered at its time.
    game::StepResult stepTo(game::Session& session, DesktopDevice& device, double nowMs);
    // Every step is played and the program is to start again.
    bool runOver() const { return relaunchAfter_ && next_ == run_.steps.size(); }
    // Every step of the last run is played: the recording is over.
    bool recordingOver() const { return !relaunchAfter_ && next_ == run_.steps.size(); }
    // The virtual time of the next step; nothing when every step is played.
    std::optional<double> nextStepDue() const {
        return next_ < run_.steps.size() ? std::optional<double>(run_.steps[next_].atMs) : std::nullopt;
    }

private:
    void deliver(const driver::RecordedStep& step, game::Session& session, DesktopDevice& device);

    const driver::RecordedRun& run_;
    bool relaunchAfter_;
    std::size_t next_ = 0;
};

}  // namespace desktop
