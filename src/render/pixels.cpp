/*
 * Keeps drawing within a picture by rectangle arithmetic. fill and copy first meet their target
 * with the clip and then write whole row spans without checking each pixel, which relies on
 * setClip holding the clip inside the picture.
 */
#include "render/pixels.h"

#include <algorithm>

namespace render {

PixelRect PixelRect::meet(const PixelRect& o) const {
    if (empty() || o.empty()) return {};
    int left = std::max(x, o.x), top = std::max(y, o.y);
    int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    // Rectangles that only touch share no pixels and count as not meeting.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::join(const PixelRect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    int left = std::min(x, o.x), top = std::min(y, o.y);
    int right = std::max(x + w, o.x + o.w), bottom = std::max(y + h, o.y + o.h);
    return {left, top, right - left, bottom - top};
}

// The members' declared order matters: data_ and whole() need width_ and height_ set first.
Pixels::Pixels(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      data_(static_cast<std::size_t>(width_) * height_, 0), clip_(whole()) {}

void Pixels::fill(const PixelRect& rect, std::uint32_t value) {
    PixelRect inside = rect.meet(clip_);
    for (int y = inside.y; y < inside.y + inside.h; ++y) std::fill_n(row(y) + inside.x, inside.w, value);
}

void Pixels::copy(const Pixels& from, int x, int y) {
    PixelRect inside = PixelRect{x, y, from.width(), from.height()}.meet(clip_);
    // Skips the source's clipped part: placed at x = -3 with the clip starting at 0, each row is
    // read from column 3.
    for (int line = inside.y; line < inside.y + inside.h; ++line)
        std::copy_n(from.row(line - y) + (inside.x - x), inside.w, row(line) + inside.x);
}

rt::Color Pixels::colorAt(int x, int y) const {
    if (!whole().contains(x, y)) return {};
    std::uint32_t p = row(y)[x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
            static_cast<std::uint8_t>(p >> 24)};
}

}  // namespace render
