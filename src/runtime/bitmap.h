#pragma once
// A picture as pixels: premultiplied ARGB, one 32-bit word per pixel
// (0xAARRGGBB), rows top to bottom. Clips show bitmaps placed on them; the
// renderer keeps what it made of a bitmap until the bitmap's version changes.

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

class Bitmap {
public:
    Bitmap() : Bitmap(0, 0) {}
    // Transparent, at least 0 by 0.
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void set(int x, int y, std::uint32_t argb) { pixels_[static_cast<std::size_t>(y) * width_ + x] = argb; }
    const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    void clear();

    // Who this bitmap is and how often its pixels changed: a drawing made of
    // it is stale when either differs. Code that writes pixels calls touch().
    std::uint64_t identity() const { return identity_; }
    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t identity_;
    std::uint64_t version_ = 0;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

// A bitmap shown on a clip, its top-left corner at (x, y) in the clip's
// coordinates. `smooth` samples between pixels when it is drawn scaled.
struct PlacedBitmap {
    BitmapPtr picture;
    float x = 0, y = 0;
    bool smooth = false;
};

// Premultiplied ARGB from straight colour channels and an alpha of 0..1.
std::uint32_t premultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, float alpha);

}  // namespace rt
