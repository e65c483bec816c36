/*
 * Copies a picture partway through its drawing and later puts rectangles of that copy back, so
 * that drawing can resume at the clip it stops before. restore() needs kept pixels: call it only
 * while before() is not null.
 */
#include "render/backdrop.h"

#include <algorithm>

namespace render {

bool drawnOnce(const rt::Clip& c) { return c.filters.empty() && c.brightness <= 0; }

bool Backdrop::canKeepBefore(const rt::Clip& clip) {
    if (!clip.parent()) return false;
    // Starts at the parent: the clip's own filters do not matter, as the copy ends before it is
    // drawn.
    for (const rt::Clip* around = clip.parent(); around; around = around->parent())
        if (!drawnOnce(*around)) return false;
    return true;
}

void Backdrop::keep(const Pixels& picture, const rt::Clip& clip) {
    pixels_.emplace(picture);
    pixels_->clearClip();
    before_ = clip.weak_from_this();
    path_.clear();
    for (const rt::Clip* c = &clip; c; c = c->parent()) path_.push_back(c);
}

void Backdrop::drop() {
    pixels_.reset();
    before_.reset();
    path_.clear();
}

const rt::Clip* Backdrop::before() const {
    auto clip = before_.lock();
    return pixels_ && clip && !clip->discarded() ? clip.get() : nullptr;
}

void Backdrop::restore(Pixels& picture, const PixelRect& rect) const {
    const PixelRect inside = rect.meet(pixels_->whole()).meet(picture.whole());
    for (int y = inside.y; y < inside.y + inside.h; ++y)
        std::copy_n(pixels_->row(y) + inside.x, inside.w, picture.row(y) + inside.x);
}

}  // namespace render
