#pragma once
// The small spots and pick-ups the world layout places in its close-ups:
// items lying about, two pick-up hotspots, the horn and the wall box.

#include "runtime/clip.h"
#include "shell/patterns.h"

namespace game {

// Content of a close-up whose child `sk` is an item lying there.
class PickUpContent : public rt::Clip {
public:
    PickUpContent(const rt::ClipInit& init, Flag taken, Item item);
};

// A hotspot whose close-up (frame 2) holds one item `sk`; frames 1 and 3
// are looks in the room.
class PickUpHotspot : public rt::Clip {
public:
    PickUpHotspot(const rt::ClipInit& init, Flag taken, Item item);
};

// Symbol208_206: a click tips the horn over; the red stone lies beneath.
class HornSpot : public rt::Clip {
public:
    explicit HornSpot(const rt::ClipInit& init);
};

// Symbol116_930: the green piece goes in, a click opens the lid, the wheel
// lies inside.
class GreenSpot : public rt::Clip {
public:
    explicit GreenSpot(const rt::ClipInit& init);

private:
    void pieceInPlace();
};

}  // namespace game
