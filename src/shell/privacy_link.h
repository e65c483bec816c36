#pragma once
// The privacy link on the menu: a press opens the privacy page.

#include "runtime/clip.h"

namespace game {

class Symbol1copy99_132 : public rt::Clip {
public:
    explicit Symbol1copy99_132(const rt::ClipInit& init);
};

}  // namespace game
