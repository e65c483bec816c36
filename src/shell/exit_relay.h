#pragma once
// The exit relay `Exitbgshow`: shown at its frame 2, it opens the exit
// dialog and goes back to rest on frame 1.

#include "runtime/clip.h"

namespace game {

class Symbol14copy12_21 : public rt::Clip {
public:
    static constexpr int kOpenFrame = 2;
    explicit Symbol14copy12_21(const rt::ClipInit& init);
};

}  // namespace game
