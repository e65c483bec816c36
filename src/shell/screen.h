#pragma once
// The root clip that shows every screen of the game, reached through the
// stage once the stage has made it. Subsystems find their clips among its
// children and run their timers on it.

#include <string_view>

#include "runtime/stage.h"

namespace game {

class Screen {
public:
    explicit Screen(rt::Stage& stage) : stage_(stage) {}

    rt::Stage& stage() const { return stage_; }
    rt::Clip& root() const { return stage_.root(); }
    rt::Clip* child(std::string_view name) const { return root().child(name); }

    // The input lock: both pointer switches of the root off, or on again.
    void lockInput() const { root().mouseEnabled = root().mouseChildren = false; }
    void unlockInput() const { root().mouseEnabled = root().mouseChildren = true; }

private:
    rt::Stage& stage_;
};

}  // namespace game
