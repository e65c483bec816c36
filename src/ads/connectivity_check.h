#pragma once
// A clip that runs the connectivity check whenever it is shown.

#include "runtime/clip.h"

namespace game {

class Symbol6copy11_549 : public rt::Clip {
public:
    explicit Symbol6copy11_549(const rt::ClipInit& init);
};

}  // namespace game
