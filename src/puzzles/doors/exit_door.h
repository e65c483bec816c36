#pragma once
// The exit door, hotspot m2 of "f5": the first key opens it, and the opening
// hands over to the level-complete sequence.

#include "runtime/clip.h"

namespace game {

class ExitDoor : public rt::Clip {
public:
    static constexpr int kFirstKey = 10;
    static constexpr int kSequenceFrame = 85;

    explicit ExitDoor(const rt::ClipInit& init);

private:
    void closeUp();
    void startOpening();
    void startLevelComplete();
    void endGame();
};

}  // namespace game
