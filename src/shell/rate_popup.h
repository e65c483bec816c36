#pragma once
// The rate popup: its three buttons spring back when pressed and lead nowhere.

#include "runtime/clip.h"

namespace game {

class morebg_7_7 : public rt::Clip {
public:
    static constexpr float kShrink = 0.3f;
    static constexpr double kSpringSeconds = 0.2;
    explicit morebg_7_7(const rt::ClipInit& init);

private:
    void armSpring(const char* name);
};

}  // namespace game
