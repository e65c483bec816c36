#pragma once
// The holders that carry a room view (`dor`) and its back button: the two
// kinds of a room's holder, the two hotspots of "f2" whose close-ups hold a
// nested room view, and the lookup that content clips use to reach their
// room's back button.

#include "kit/game_clip.h"

namespace game {

// A room's holder. Symbol101_706 resets its back button to its first look on
// every close; Symbol62_550 leaves the look to its room view.
class RoomHolder : public GameClip {
public:
    RoomHolder(const rt::ClipInit& init, bool resetsLook);
    void goBack();

private:
    bool resetsLook_;
};

// A hotspot whose close-up (frame 2) holds a nested room view `dor` with
// the back button `dd_btn`. Symbol54_708: frames 1 and 3 only stop.
class NestedHolder : public GameClip {
public:
    explicit NestedHolder(const rt::ClipInit& init);
    void goBack();
};

// Symbol58_791: as above; its room look follows the map and maze locks.
class MapMazeHolder : public NestedHolder {
public:
    explicit MapMazeHolder(const rt::ClipInit& init);
};

// The back button `Down_btn` of the room holder that `inside` lies in
// (null outside a room).
rt::Clip* roomBackButton(const rt::Clip& inside);

}  // namespace game
