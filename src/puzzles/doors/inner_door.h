#pragma once
// The inner door beside the lamp door in close-up m1 of "f1": zoom in on its
// lock, use the second key, and the doorway leads to "f5".

#include "runtime/clip.h"

namespace game {

class InnerDoor : public rt::Clip {
public:
    static constexpr int kSecondKey = 24;

    explicit InnerDoor(const rt::ClipInit& init);

private:
    void atDoor();
    void atLock();
    void atDoorway(bool showControls);
    void showNeighbour(bool shown);
    void showBackButton(bool shown);
};

}  // namespace game
