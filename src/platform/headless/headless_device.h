#pragma once
// The device for the headless driver: remembers what the game asked of it.

#include "platform/services.h"

namespace platform {

class HeadlessDevice final : public DeviceService {
public:
    void endProgram() override { ended_ = true; }
    bool ended() const override { return ended_; }
    void keepAwake(bool on) override { awake_ = on; }

    bool keptAwake() const { return awake_; }

private:
    bool ended_ = false;
    bool awake_ = false;
};

}  // namespace platform
