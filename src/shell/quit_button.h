#pragma once
// A quit button: a click on its `okBtn` ends the program at once, unsaved.

#include "runtime/clip.h"

namespace game {

class Symbol1copy41_11 : public rt::Clip {
public:
    explicit Symbol1copy41_11(const rt::ClipInit& init);
};

}  // namespace game
