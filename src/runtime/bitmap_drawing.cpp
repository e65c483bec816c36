/*
 * Works on premultiplied pixels: each word is unpacked into four floats, mixed, then rounded and
 * packed again. Drawing and scaling go backwards, from a target pixel's centre to the point of the
 * source it shows, so an enlarged picture has no holes. Blurring runs a one-dimensional box along
 * rows and then columns, which is far cheaper than a two-dimensional one. Functions that change a
 * bitmap handed to them end with touch(), so drawings made of its old pixels count as stale.
 */
#include "runtime/bitmap_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace rt {

namespace {

using Channels = std::array<float, 4>;  // a, r, g, b, premultiplied, 0..255

Channels channelsOf(std::uint32_t p) {
    return {float(p >> 24), float(p >> 16 & 255), float(p >> 8 & 255), float(p & 255)};
}

// Rounds, then limits each channel to 0..255: without the limit a sum of 255.6 would become 256
// and spill into the channel above.
std::uint32_t pack(const Channels& c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return byte(c[0]) << 24 | byte(c[1]) << 16 | byte(c[2]) << 8 | byte(c[3]);
}

Channels pixelOr0(const Bitmap& b, int x, int y) {
    if (x < 0 || y < 0 || x >= b.width() || y >= b.height()) return {0, 0, 0, 0};
    return channelsOf(b.at(x, y));
}

// Between the four nearest pixels; along the edges the edge pixels hold, so
// a picture scaled up keeps its colour to its border.
Channels sampleSmooth(const Bitmap& b, float u, float v) {
    // The bitmap must hold at least one pixel, or the clamp's upper bound falls below its lower
    // one. Whole numbers are pixel centres here, so callers subtract 0.5 first.
    u = std::clamp(u, 0.f, float(b.width() - 1));
    v = std::clamp(v, 0.f, float(b.height() - 1));
    const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
    const int x1 = std::min(x0 + 1, b.width() - 1), y1 = std::min(y0 + 1, b.height() - 1);
    const float fx = u - float(x0), fy = v - float(y0);
    const Channels c00 = channelsOf(b.at(x0, y0)), c10 = channelsOf(b.at(x1, y0));
    const Channels c01 = channelsOf(b.at(x0, y1)), c11 = channelsOf(b.at(x1, y1));
    Channels out;
    for (int k = 0; k < 4; ++k)
        out[k] = (c00[k] * (1 - fx) + c10[k] * fx) * (1 - fy) + (c01[k] * (1 - fx) + c11[k] * fx) * fy;
    return out;
}

void blendOver(std::uint32_t& target, const Channels& source) {
    if (source[0] <= 0) return;
    Channels under = channelsOf(target);
    // Both colours are premultiplied, so only the lower one is scaled: a source alpha of 128 keeps
    // 127/255 of what lies below, and over an opaque pixel the alpha is again 255.
    float keep = 1 - source[0] / 255;
    Channels out;
    for (int k = 0; k < 4; ++k) out[k] = source[k] + under[k] * keep;
    target = pack(out);
}

// Weights of a box `amount` pixels wide centred on a pixel; the two end
// pixels take the fraction of the width that reaches them.
std::vector<float> boxWeights(float amount) {
    float half = std::max(amount, 0.f) / 2;
    int whole = static_cast<int>(std::floor(half));
    float edge = half - float(whole);
    std::vector<float> weights(2 * whole + 3, 1.f);
    weights.front() = weights.back() = edge;
    float sum = 0;
    for (float w : weights) sum += w;
    // An amount of 0 gives the weights 0, 1, 0, which leave a line as it was. The middle weight is
    // 1 before this division, so sum is not 0.
    for (float& w : weights) w /= sum;
    return weights;
}

// One pass along rows (`across`) or columns.
void boxPass(Bitmap& bitmap, const std::vector<float>& weights, bool across) {
    const int reach = static_cast<int>(weights.size() / 2);
    const int length = across ? bitmap.width() : bitmap.height();
    const int lines = across ? bitmap.height() : bitmap.width();
    std::vector<Channels> line(length);
    for (int l = 0; l < lines; ++l) {
        // The line is copied first, because results go back into the same bitmap while later
        // pixels still need their unblurred neighbours.
        for (int i = 0; i < length; ++i) line[i] = channelsOf(across ? bitmap.at(i, l) : bitmap.at(l, i));
        for (int i = 0; i < length; ++i) {
            Channels sum{};
            for (int k = -reach; k <= reach; ++k) {
                int j = i + k;
                // Pixels beyond the edge add nothing and the weights are not rescaled, so an
                // opaque picture fades towards its border.
                if (j < 0 || j >= length) continue;
                float w = weights[k + reach];
                for (int c = 0; c < 4; ++c) sum[c] += w * line[j][c];
            }
            if (across) bitmap.set(i, l, pack(sum));
            else bitmap.set(l, i, pack(sum));
        }
    }
}

}  // namespace

void drawBitmap(const Bitmap& source, Bitmap& target, float scale, Point at, bool smooth) {
    if (source.empty() || target.empty() || !(scale > 0)) return;
    const float right = at.x + float(source.width()) * scale, bottom = at.y + float(source.height()) * scale;
    const int x0 = std::max(0, static_cast<int>(std::floor(at.x))), y0 = std::max(0, static_cast<int>(std::floor(at.y)));
    const int x1 = std::min(target.width(), static_cast<int>(std::ceil(right)));
    const int y1 = std::min(target.height(), static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y < y1; ++y) {
        float v = (float(y) + 0.5f - at.y) / scale;
        for (int x = x0; x < x1; ++x) {
            // With at.x 10 and scale 2, target pixel 11 gives u = 0.75: nearest takes pixel 0,
            // while smooth samples at 0.25, three parts pixel 0 to one part pixel 1.
            float u = (float(x) + 0.5f - at.x) / scale;
            Channels c = smooth ? sampleSmooth(source, u - 0.5f, v - 0.5f)
                                : pixelOr0(source, static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
            blendOver(target.row(y)[x], c);
        }
    }
    target.touch();
}

std::uint32_t sampleBetween(const Bitmap& source, float u, float v) {
    return pack(sampleSmooth(source, u - 0.5f, v - 0.5f));
}

Bitmap scaledBitmap(const Bitmap& source, float scaleX, float scaleY) {
    if (source.empty() || !(scaleX > 0) || !(scaleY > 0)) return {};
    // Rounding up can put the last centres beyond the source: 10 pixels at 0.25 give 3 columns,
    // and the third samples at 2.5 / 0.25 = 10, where the edge pixel holds.
    Bitmap out(static_cast<int>(std::ceil(float(source.width()) * scaleX)),
               static_cast<int>(std::ceil(float(source.height()) * scaleY)));
    for (int y = 0; y < out.height(); ++y) {
        const float v = (float(y) + 0.5f) / scaleY;
        std::uint32_t* row = out.row(y);
        for (int x = 0; x < out.width(); ++x) row[x] = sampleBetween(source, (float(x) + 0.5f) / scaleX, v);
    }
    return out;
}

void blurBitmap(Bitmap& bitmap, float amountX, float amountY, int passes) {
    if (bitmap.empty()) return;
    const auto across = boxWeights(amountX), down = boxWeights(amountY);
    for (int pass = 0; pass < passes; ++pass) {
        if (across.size() > 1) boxPass(bitmap, across, true);
        if (down.size() > 1) boxPass(bitmap, down, false);
    }
    bitmap.touch();
}

Bitmap filledCircle(float radius, Color color) {
    // A negative radius gives an empty bitmap. Radius 2.2 makes 5 by 5 pixels, with the circle
    // centred at 2.5.
    const int size = std::max(0, static_cast<int>(std::ceil(2 * radius)));
    Bitmap out(size, size);
    constexpr int kSamples = 4;  // per pixel and direction, for the smooth edge
    const float centre = float(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    float px = float(x) + (float(sx) + 0.5f) / kSamples - centre;
                    float py = float(y) + (float(sy) + 0.5f) / kSamples - centre;
                    inside += px * px + py * py <= radius * radius;
                }
            }
            // The share of the 16 sample points inside the circle becomes the alpha: 8 of them
            // with an opaque colour give 0.5.
            float cover = float(inside) / (kSamples * kSamples) * (float(color.a) / 255);
            out.set(x, y, premultiplied(color.r, color.g, color.b, cover));
        }
    }
    out.touch();
    return out;
}

}  // namespace rt
