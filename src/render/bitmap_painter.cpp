/*
 * Blends a placed bitmap into opaque pixels in one of three ways, chosen by its matrix: row by
 * row, from a sprite scaled beforehand, or sampled through the inverse matrix. draw() and reach()
 * choose with the same tests and the same rounding, so that the rectangle reach() reports fits
 * what draw() touches; a change to one must be made in the other. All three ways end in over(),
 * which expects premultiplied source pixels.
 */
#include "render/bitmap_painter.h"

#include <algorithm>
#include <cmath>

#include "runtime/bitmap_drawing.h"

namespace render {

namespace {

// A scale this close to 1 moves the far edge of a bitmap 1000 pixels wide by less than 0.1 pixel.
constexpr float kUnscaled = 1e-4f;

// A premultiplied pixel at `alpha256` / 256, two channels at a time.
inline std::uint32_t faded(std::uint32_t source, std::uint32_t alpha256) {
    // Shifting first puts alpha and green in the low bytes of the two halves, where a product with
    // up to 256 cannot spill over. 0xFF804020 at 128 gives 0x7F402010.
    const std::uint32_t alphaGreen = ((source >> 8) & 0xFF00FFu) * alpha256 & 0xFF00FF00u;
    const std::uint32_t redBlue = ((source & 0xFF00FFu) * alpha256 >> 8) & 0xFF00FFu;
    return alphaGreen | redBlue;
}

// Premultiplied `source` at `alpha256` / 256 over an xRGB pixel. The pixel
// below is weakened by what the source leaves of it, rounded, red and blue
// in one word and green in another; a premultiplied colour never exceeds
// its alpha, so the sums stay within their channels.
inline std::uint32_t over(std::uint32_t under, std::uint32_t source, std::uint32_t alpha256) {
    // Fading comes before the alpha tests: an opaque pixel at 128 has alpha 127 left and must be
    // blended, not returned as it is.
    if (alpha256 < 256) source = faded(source, alpha256);
    const std::uint32_t sa = source >> 24;
    if (sa == 255) return source;
    if (sa == 0) return under;
    const std::uint32_t keep = 255 - sa;
    std::uint32_t redBlue = (under & 0xFF00FFu) * keep + 0x800080u;
    // Divides by 255 without a division: 200 kept at 127 is 25400, with the 128 added above 25528;
    // adding 25528 >> 8 = 99 gives 25627, and >> 8 gives 100, which is 99.6 rounded.
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    std::uint32_t green = (under & 0x00FF00u) * keep + 0x008000u;
    green = ((green + ((green >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    return 0xFF000000u | ((source & 0xFFFFFFu) + redBlue + green);
}

bool unscaled(const rt::Matrix& m) {
    return std::fabs(m.a - 1) < kUnscaled && std::fabs(m.d - 1) < kUnscaled && m.b == 0 && m.c == 0;
}

// Scaled, neither turned nor flipped.
bool upright(const rt::Matrix& m) { return m.a > 0 && m.d > 0 && m.b == 0 && m.c == 0; }

// The pixels of `part` of the bitmap, its corner at (left, top) (the
// bitmap's, not the part's).
void blendUnscaled(Pixels& out, const rt::Bitmap& bitmap, const PixelRect& part, int left, int top,
                   std::uint32_t alpha256) {
    const PixelRect& clip = out.clip();
    const int x0 = std::max(left + part.x, clip.x), x1 = std::min(left + part.x + part.w, clip.x + clip.w);
    const int y0 = std::max(top + part.y, clip.y), y1 = std::min(top + part.y + part.h, clip.y + clip.h);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* source = bitmap.row(y - top) + (x0 - left);
        std::uint32_t* target = out.row(y) + x0;
        for (int x = x0; x < x1; ++x, ++source, ++target)
            if (*source) *target = over(*target, *source, alpha256);
    }
}

// Every output pixel whose centre falls on the bitmap, sampled between the
// bitmap's pixels.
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
            // The box around a turned bitmap has corners outside the bitmap; centres that fall
            // there are passed over, which also keeps the sampling point on the bitmap.
            if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) continue;
            std::uint32_t source = rt::sampleBetween(bitmap, p.x, p.y);
            if (source) target[x] = over(target[x], source, alpha256);
        }
    }
}

rt::Matrix placedAt(const rt::PlacedBitmap& placed, const rt::Matrix& parent) {
    rt::Matrix m = parent;
    // The offset goes through the parent's scale and turn before it is added: at scale 2 with tx
    // 10, a bitmap placed at x 5 lands at 20.
    m.tx += parent.a * placed.x + parent.c * placed.y;
    m.ty += parent.b * placed.x + parent.d * placed.y;
    return m;
}

}  // namespace

PixelRect BitmapPainter::reach(const rt::PlacedBitmap& placed, const rt::Matrix& parent) {
    const rt::Bitmap* bitmap = placed.picture.get();
    if (!bitmap || bitmap->empty()) return {};
    const rt::Matrix m = placedAt(placed, parent);
    const int left = static_cast<int>(std::lround(m.tx)), top = static_cast<int>(std::lround(m.ty));
    // Tested before upright(), since an unscaled matrix is upright too and would otherwise get a
    // sprite it does not need.
    if (unscaled(m)) {
        const PixelRect& shown = sprites_.shownPart(*bitmap);
        return {left + shown.x, top + shown.y, shown.w, shown.h};
    }
    if (upright(m)) {
        const Sprite& sprite = sprites_.of(*bitmap, m.a, m.d);
        return {left + sprite.left, top + sprite.top, sprite.pixels.width(), sprite.pixels.height()};
    }
    rt::Box box = rt::Box{0, 0, float(bitmap->width()), float(bitmap->height())}.transformed(m);
    const int x0 = static_cast<int>(std::floor(box.left)), y0 = static_cast<int>(std::floor(box.top));
    return {x0, y0, static_cast<int>(std::ceil(box.right)) - x0, static_cast<int>(std::ceil(box.bottom)) - y0};
}

void BitmapPainter::draw(const rt::PlacedBitmap& placed, const rt::Matrix& parent, float alpha, Pixels& pixels) {
    const rt::Bitmap* bitmap = placed.picture.get();
    if (!bitmap || bitmap->empty() || alpha <= 0) return;
    const rt::Matrix m = placedAt(placed, parent);
    // An alpha of 1 becomes 256, which over() takes as no fading; larger values are held there,
    // and 0.5 gives 128.
    std::uint32_t alpha256 = static_cast<std::uint32_t>(std::lround(std::min(alpha, 1.f) * 256));
    // Unscaled and upright bitmaps land on whole pixels, so a tx of 10.4 draws at 10; the turned
    // way keeps the fraction.
    const int left = static_cast<int>(std::lround(m.tx)), top = static_cast<int>(std::lround(m.ty));
    if (unscaled(m)) {
        blendUnscaled(pixels, *bitmap, sprites_.shownPart(*bitmap), left, top, alpha256);
    } else if (upright(m)) {
        const Sprite& sprite = sprites_.of(*bitmap, m.a, m.d);
        const rt::Bitmap& scaled = sprite.pixels;
        if (!scaled.empty())
            blendUnscaled(pixels, scaled, {0, 0, scaled.width(), scaled.height()}, left + sprite.left, top + sprite.top, alpha256);
    } else {
        blendTransformed(pixels, *bitmap, m, alpha256);
    }
}

}  // namespace render
