#pragma once
// One run of a recording played into the window's game, each step at its
// virtual time, as the headless driver plays the same lines.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/sdl/desktop_device.h"
#include "platform/sdl/recorded_session.h"
#include "runtime/stage.h"

namespace desktop {

class SessionReplay {
public:
    // `relaunchAfter`: the recording goes on in another run after these steps.
    SessionReplay(const std::vector<RecordedStep>& steps, bool relaunchAfter)
        : steps_(steps), relaunchAfter_(relaunchAfter) {}

    // Runs the stage up to `nowMs`, each step due on the way delivered at its time.
    void advanceTo(rt::Stage& stage, DesktopDevice& device, double nowMs);
    // Every step is played and the program is to start again.
    bool runOver() const { return relaunchAfter_ && next_ == steps_.size(); }
    // The virtual time of the next step; nothing when every step is played.
    std::optional<double> nextStepDue() const {
        return next_ < steps_.size() ? std::optional<double>(steps_[next_].atMs) : std::nullopt;
    }

private:
    void deliver(const RecordedStep& step, rt::Stage& stage, DesktopDevice& device);

    const std::vector<RecordedStep>& steps_;
    bool relaunchAfter_;
    std::size_t next_ = 0;
};

}  // namespace desktop
