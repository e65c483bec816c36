#pragma once
// Writes what the player does in the window as a driver script: each
// pointer press, move and release at stage coordinates, each key and each
// change of activation, after a `wait` of the virtual time since the line
// before. The headless driver plays the script back to the same end.

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/services.h"
#include "runtime/stage.h"

namespace desktop {

class SessionRecorder {
public:
    explicit SessionRecorder(std::ostream& out) : out_(out) {}

    // The first line of a recording: the seed the game runs with.
    void begin(std::uint64_t seed);
    // Times are read from this stage from now on.
    void followTime(const rt::Stage& stage) { stage_ = &stage; }

    void pointerDown(rt::Point at);
    void pointerMove(rt::Point at);
    void pointerUp(rt::Point at);
    void key(platform::Key key);
    void activation(bool active);

private:
    void write(const std::string& command);

    std::ostream& out_;
    const rt::Stage* stage_ = nullptr;
    double lastMs_ = 0;
    rt::Point pointer_{0, 0};
};

}  // namespace desktop
