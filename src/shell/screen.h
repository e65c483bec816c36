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

// Where the art places `clip` when it is made (where it is now, for a clip
// the art does not place): the rest place of a panel that code moves.
inline rt::Point artPlace(const rt::Clip& clip) {
    const rt::Placement* placed = clip.placement();
    if (!placed) return {clip.x, clip.y};
    const rt::Transform rest = placed->transformAt(placed->frames.first);
    return {rest.x, rest.y};
}

}  // namespace game
