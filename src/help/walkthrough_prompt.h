#pragma once
// The walkthrough's yes/no prompt `watch_vid`. The game keeps it hidden and
// opens the page without asking; the clip only holds still.

#include "runtime/clip.h"

namespace game {

class Symbol2copy2_546 : public rt::Clip {
public:
    explicit Symbol2copy2_546(const rt::ClipInit& init) : Clip(init) {
        frameAction(1, [this] { stop(); });
    }
};

}  // namespace game
