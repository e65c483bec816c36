#pragma once
// The picture as it stood just before one clip was drawn: what lies under a
// layer that moves every picture (falling snow, turning rays) while all
// drawn before it stays still. Later pictures start from these pixels and
// draw only from that clip on, the very picture a whole redraw gives.

#include <memory>
#include <optional>
#include <vector>

#include "render/pixels.h"
#include "runtime/clip.h"

namespace render {

// Drawn once, at one place: no filter copies it and no brightness draws it again.
bool drawnOnce(const rt::Clip& clip);

class Backdrop {
public:
    // A backdrop may be kept before `clip` when drawing reaches it once, at
    // one point: no clip around it is drawn more than once (filters,
    // brightness), and something is drawn before it.
    static bool canKeepBefore(const rt::Clip& clip);

    // Copies `picture` as drawn up to `clip`.
    void keep(const Pixels& picture, const rt::Clip& clip);
    void drop();

    // The clip the kept pixels stop before; null when none are kept or it is gone.
    const rt::Clip* before() const;
    // The clip and the clips around it, innermost first.
    const std::vector<const rt::Clip*>& path() const { return path_; }
    // Puts the kept pixels of `rect` back into `picture`.
    void restore(Pixels& picture, const PixelRect& rect) const;

private:
    std::optional<Pixels> pixels_;
    std::weak_ptr<const rt::Clip> before_;
    std::vector<const rt::Clip*> path_;
};

}  // namespace render
