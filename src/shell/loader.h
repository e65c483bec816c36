#pragma once
// The loader on frame 1: waits a second, plays its loading animation and
// hands over to the menu at its last frame.

#include "runtime/clip.h"

namespace game {

class Symbol6copy21_1 : public rt::Clip {
public:
    static constexpr double kStartDelayMs = 1000;
    static constexpr int kAdvertMarkFrame = 134;
    static constexpr int kLastFrame = 176;

    explicit Symbol6copy21_1(const rt::ClipInit& init);
};

}  // namespace game
