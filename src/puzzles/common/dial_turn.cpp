/*
 * Steps a clip by one frame, wrapping round: of four frames, 4 leads to 1.
 */
#include "puzzles/common/dial_turn.h"

namespace game {

void turnToNextFrame(rt::Clip& dial) {
    dial.gotoAndStop(dial.currentFrame() >= dial.totalFrames() ? 1 : dial.currentFrame() + 1);
}

}  // namespace game
