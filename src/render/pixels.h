#pragma once
// A picture as 32-bit pixels, 0xAARRGGBB, row after row: what the renderer
// draws into. Drawing keeps inside the clip rectangle, the whole picture
// unless narrowed.

#include <cstdint>
#include <vector>

#include "runtime/art_model.h"

namespace render {

// Whole pixels from (x, y), w across and h down; empty when either is 0 or less.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    // The pixels in both; empty when they do not meet.
    PixelRect meet(const PixelRect& other) const;
    // The smallest rectangle around both; an empty one adds nothing.
    PixelRect join(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

class Pixels {
public:
    // Transparent black all over.
    Pixels(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect whole() const { return {0, 0, width_, height_}; }
    std::uint32_t* row(int y) { return data_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* row(int y) const { return data_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t* data() { return data_.data(); }
    const std::uint32_t* data() const { return data_.data(); }

    const PixelRect& clip() const { return clip_; }
    // Narrows drawing to `rect` within the picture; clearClip() opens it again.
    void setClip(const PixelRect& rect) { clip_ = rect.meet(whole()); }
    void clearClip() { clip_ = whole(); }

    // Sets the pixels of `rect` within the clip to `value`.
    void fill(const PixelRect& rect, std::uint32_t value);
    // Copies `from` whole with its corner at (x, y), within the clip.
    void copy(const Pixels& from, int x, int y);
    // Opaque black outside the picture.
    rt::Color colorAt(int x, int y) const;

private:
    int width_, height_;
    std::vector<std::uint32_t> data_;
    PixelRect clip_;
};

}  // namespace render
