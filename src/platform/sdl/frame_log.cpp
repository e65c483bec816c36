/*
 * Appends the time and pixel count of each shown picture; without a file the stream stays closed
 * and nothing is written.
 */
#include "platform/sdl/frame_log.h"

#include <chrono>
#include <cstdlib>

namespace desktop {

FrameLog::FrameLog() {
    if (const char* file = std::getenv("SIXROOMS_FRAME_LOG"); file && *file) out_.open(file, std::ios::app);
}

void FrameLog::shown(std::int64_t pixelsDrawn) {
    if (!out_.is_open()) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // endl flushes, so each line can be read at once.
    out_ << std::chrono::duration_cast<std::chrono::milliseconds>(now).count() << ' ' << pixelsDrawn << std::endl;
}

}  // namespace desktop
