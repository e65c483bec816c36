#pragma once
// The device for the headless driver: remembers what the game asked of it and
// holds the game's lifecycle handlers for the driver to call.

#include "platform/services.h"

namespace platform {

class HeadlessDevice final : public DeviceService {
public:
    void endProgram() override { ended_ = true; }
    bool ended() const override { return ended_; }
    void keepAwake(bool on) override { awake_ = on; }
    void setEventSink(DeviceEvents* sink) override { sink_ = sink; }

    bool keptAwake() const { return awake_; }
    DeviceEvents* eventSink() const { return sink_; }

private:
    bool ended_ = false;
    bool awake_ = false;
    DeviceEvents* sink_ = nullptr;
};

}  // namespace platform
