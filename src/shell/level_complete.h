#pragma once
// The level-complete sequence: the holder `nMc` and its animation `ins`.
// Frame 3 of the holder ends the sequence; the animation's last frame and the
// final advert's continuation both lead there, whichever comes first.

#include "runtime/clip.h"

namespace game {

class Symbol70copy_3 : public rt::Clip {
public:
    static constexpr int kEndFrame = 3;
    explicit Symbol70copy_3(const rt::ClipInit& init);
};

class Symbol63copy_4 : public rt::Clip {
public:
    static constexpr int kAdvertFrame = 37;
    static constexpr int kLastFrame = 48;
    explicit Symbol63copy_4(const rt::ClipInit& init);
};

}  // namespace game
