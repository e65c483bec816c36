/*
 * Builds bitmaps by size, clears them and packs colours; a clear moves only the version, since the
 * identity is drawn once in the constructor.
 */
#include "runtime/bitmap.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace rt {

namespace {

// Atomic, so bitmaps built on different threads still get distinct numbers.
std::uint64_t nextIdentity() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0u),
      identity_(nextIdentity()) {}

void Bitmap::clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0u);
    touch();
}

// Opaque red at alpha 0.5 gives 0x80800000.
std::uint32_t premultiplied(std::uint8_t r, std::uint8_t g, std::uint8_t b, float alpha) {
    float a = std::clamp(alpha, 0.f, 1.f);
    auto channel = [a](std::uint8_t c) { return static_cast<std::uint32_t>(std::lround(c * a)); };
    return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

}  // namespace rt
