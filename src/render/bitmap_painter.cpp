#include "render/bitmap_painter.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr float kUnscaled = 1e-4f;

// Premultiplied `source` at `alpha` over an xRGB pixel.
inline std::uint32_t over(std::uint32_t under, std::uint32_t source, std::uint32_t alpha256) {
    std::uint32_t sa = (source >> 24) * alpha256 >> 8;
    if (sa == 0) return under;
    std::uint32_t keep = 255 - sa;
    auto channel = [&](int shift) {
        std::uint32_t s = (source >> shift & 255) * alpha256 >> 8;
        std::uint32_t d = under >> shift & 255;
        return std::min<std::uint32_t>(255, s + (d * keep + 127) / 255) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

bool unscaled(const rt::Matrix& m) {
    return std::fabs(m.a - 1) < kUnscaled && std::fabs(m.d - 1) < kUnscaled && m.b == 0 && m.c == 0;
}

void blendUnscaled(Pixels& out, const rt::Bitmap& bitmap, int left, int top, std::uint32_t alpha256) {
    const PixelRect& clip = out.clip();
    const int x0 = std::max(left, clip.x), x1 = std::min(left + bitmap.width(), clip.x + clip.w);
    const int y0 = std::max(top, clip.y), y1 = std::min(top + bitmap.height(), clip.y + clip.h);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* source = bitmap.row(y - top) + (x0 - left);
        std::uint32_t* target = out.row(y) + x0;
        for (int x = x0; x < x1; ++x, ++source, ++target)
            if (*source) *target = over(*target, *source, alpha256);
    }
}

// Every output pixel whose centre falls on the bitmap, sampled at the
// nearest bitmap pixel.
void blendTransformed(Pixels& out, const rt::Bitmap& bitmap, const rt::Matrix& m, std::uint32_t alpha256) {
    if (!m.invertible()) return;
    const float w = float(bitmap.width()), h = float(bitmap.height());
    rt::Box box = rt::Box{0, 0, w, h}.transformed(m);
    const PixelRect& clip = out.clip();
    const int x0 = std::max(clip.x, static_cast<int>(std::floor(box.left)));
    const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(box.right)));
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(box.top)));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(box.bottom)));
    const rt::Matrix back = m.inverse();
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* target = out.row(y);
        for (int x = x0; x < x1; ++x) {
            rt::Point p = back.apply({float(x) + 0.5f, float(y) + 0.5f});
            if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) continue;
            std::uint32_t source = bitmap.at(static_cast<int>(p.x), static_cast<int>(p.y));
            if (source) target[x] = over(target[x], source, alpha256);
        }
    }
}

}  // namespace

void drawBitmap(const rt::PlacedBitmap& placed, const rt::Matrix& parent, float alpha, Pixels& pixels) {
    const rt::Bitmap* bitmap = placed.picture.get();
    if (!bitmap || bitmap->empty() || alpha <= 0) return;
    rt::Matrix m = parent;
    m.tx += parent.a * placed.x + parent.c * placed.y;
    m.ty += parent.b * placed.x + parent.d * placed.y;
    std::uint32_t alpha256 = static_cast<std::uint32_t>(std::lround(std::min(alpha, 1.f) * 256));
    if (unscaled(m))
        blendUnscaled(pixels, *bitmap, static_cast<int>(std::lround(m.tx)), static_cast<int>(std::lround(m.ty)), alpha256);
    else
        blendTransformed(pixels, *bitmap, m, alpha256);
}

}  // namespace render
