#pragma once
// For measuring the window: when SIXROOMS_FRAME_LOG names a file, each
// picture shown is written there as one line, "<ms since the epoch>
// <pixels drawn>", so a tool outside can count frames and time the first.

#include <cstdint>
#include <fstream>

namespace desktop {

class FrameLog {
public:
    FrameLog();
    void shown(std::int64_t pixelsDrawn);

private:
    std::ofstream out_;
};

}  // namespace desktop
