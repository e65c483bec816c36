#include "render/triangle_fill.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr float kFixedOne = 65536.f;  // shades step in fixed point, 16 bits below the point

// The pixel moved towards an opaque packed colour by alpha / 255: the colour
// laid over the pixel. Two channels go through each multiply.
inline std::uint32_t blend(std::uint32_t pixel, std::uint32_t colour, std::uint32_t alpha) {
    std::uint32_t weight = alpha + (alpha >> 7), keep = 256 - weight;  // 0..256
    std::uint32_t rb = ((colour & 0x00FF00FFu) * weight + (pixel & 0x00FF00FFu) * keep + 0x00800080u) >> 8;
    std::uint32_t ag = ((colour >> 8) & 0x00FF00FFu) * weight + ((pixel >> 8) & 0x00FF00FFu) * keep + 0x00800080u;
    return (rb & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

std::uint32_t opaque(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

inline std::uint32_t byteOf(int fixed) { return static_cast<std::uint32_t>(std::clamp((fixed + 0x8000) >> 16, 0, 255)); }

// One colour all along.
void flatSpan(std::uint32_t* row, int from, int to, std::uint32_t colour, std::uint32_t alpha) {
    if (alpha == 255) std::fill(row + from, row + to, colour);
    else if (alpha > 0)
        for (int x = from; x < to; ++x) row[x] = blend(row[x], colour, alpha);
}

// One colour fading in or out, as along a soft edge.
void fadingSpan(std::uint32_t* row, int from, int to, std::uint32_t colour, int alpha, int step) {
    for (int x = from; x < to; ++x, alpha += step) row[x] = blend(row[x], colour, byteOf(alpha));
}

// Red, green, blue and alpha in fixed point: at a pixel, or their change from one pixel to the next.
struct Shade {
    int c[4];
};

void shadedSpan(std::uint32_t* row, int from, int to, Shade at, const Shade& step) {
    for (int x = from; x < to; ++x) {
        std::uint32_t colour = opaque(byteOf(at.c[0]), byteOf(at.c[1]), byteOf(at.c[2])), alpha = byteOf(at.c[3]);
        row[x] = alpha == 255 ? colour : blend(row[x], colour, alpha);
        for (int k = 0; k < 4; ++k) at.c[k] += step.c[k];
    }
}

float channel(const rt::Color& c, int k) {
    const std::uint8_t values[4] = {c.r, c.g, c.b, c.a};
    return values[k];
}

bool sameColour(const rt::Color& a, const rt::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// How a triangle's colour varies, from the cheapest to fill to the dearest.
enum class Variation { None, AlphaOnly, Full };

Variation variationOf(const Vertex& v0, const Vertex& v1, const Vertex& v2) {
    if (!sameColour(v0.color, v1.color) || !sameColour(v0.color, v2.color)) return Variation::Full;
    return v0.color.a == v1.color.a && v0.color.a == v2.color.a ? Variation::None : Variation::AlphaOnly;
}

// Where a row's centre line crosses an edge, worked out from the edge's
// upper end so two triangles sharing the edge get the very same value.
struct Edge {
    float x, y, slope;
    Edge(const Vertex& upper, const Vertex& lower)
        : x(upper.position.x), y(upper.position.y),
          slope(lower.position.y > upper.position.y
                    ? (lower.position.x - upper.position.x) / (lower.position.y - upper.position.y)
                    : 0.f) {}
    float at(float rowY) const { return x + (rowY - y) * slope; }
};

// How each channel changes per pixel across and down the triangle's plane.
struct Plane {
    float dx[4], dy[4];
};

Plane planeOf(const Vertex& v0, const Vertex& v1, const Vertex& v2, float area2) {
    float ax = v1.position.x - v0.position.x, ay = v1.position.y - v0.position.y;
    float bx = v2.position.x - v0.position.x, by = v2.position.y - v0.position.y;
    float inverse = 1 / area2;
    Plane p{};
    for (int k = 0; k < 4; ++k) {
        float da = channel(v1.color, k) - channel(v0.color, k), db = channel(v2.color, k) - channel(v0.color, k);
        p.dx[k] = (da * by - db * ay) * inverse;
        p.dy[k] = (db * ax - da * bx) * inverse;
    }
    return p;
}

// A triangle's colour over its pixels, filled one row's span at a time.
class Shading {
public:
    Shading(const Vertex& v0, const Vertex& v1, const Vertex& v2, float area2)
        : origin_(v0), variation_(variationOf(v0, v1, v2)), colour_(opaque(v0.color.r, v0.color.g, v0.color.b)),
          plane_(variation_ == Variation::None ? Plane{} : planeOf(v0, v1, v2, area2)) {
        for (int k = 0; k < 4; ++k) step_.c[k] = static_cast<int>(plane_.dx[k] * kFixedOne);
    }

    // The row's pixels from `from` to `to` of a span that begins at `begin`:
    // the shade steps from the span's own beginning, so a span cut short by
    // the clip has the very pixels of the whole one.
    void span(std::uint32_t* row, int begin, int from, int to, float centreY) const {
        float centreX = static_cast<float>(begin) + 0.5f;
        switch (variation_) {
            case Variation::None: flatSpan(row, from, to, colour_, origin_.color.a); break;
            case Variation::AlphaOnly:
                fadingSpan(row, from, to, colour_, stepped(at(3, centreX, centreY), 3, from - begin), step_.c[3]);
                break;
            case Variation::Full: {
                Shade start{};
                for (int k = 0; k < 4; ++k) start.c[k] = stepped(at(k, centreX, centreY), k, from - begin);
                shadedSpan(row, from, to, start, step_);
                break;
            }
        }
    }

private:
    // Channel `k`'s fixed-point value `steps` pixels on from `value`.
    int stepped(int value, int k, int steps) const {
        return static_cast<int>(value + static_cast<long long>(step_.c[k]) * steps);
    }

    // Channel `k` at a point, in fixed point.
    int at(int k, float x, float y) const {
        return static_cast<int>((channel(origin_.color, k) + plane_.dx[k] * (x - origin_.position.x) +
                                 plane_.dy[k] * (y - origin_.position.y)) *
                                kFixedOne);
    }

    const Vertex& origin_;
    Variation variation_;
    std::uint32_t colour_;
    Plane plane_;
    Shade step_{};
};

// The pixels a fill writes, within their clip rectangle.
class Target {
public:
    explicit Target(Pixels& pixels) : pixels_(pixels), clip_(pixels.clip()) {}

    void fill(const Vertex& v0, const Vertex& v1, const Vertex& v2) const;
    void fill(const PixelRect& rect, rt::Color colour) const;

private:
    std::uint32_t* row(int y) const { return pixels_.row(y); }

    Pixels& pixels_;
    PixelRect clip_;
};

// The first pixel whose centre lies at or beyond `edge`, kept within [low, high].
int firstCentreFrom(float edge, int low, int high) {
    float at = std::clamp(edge - 0.5f, static_cast<float>(low), static_cast<float>(high));
    int whole = static_cast<int>(at);  // at >= low >= 0, so this is the floor
    return whole + (at > static_cast<float>(whole));
}

void Target::fill(const Vertex& v0, const Vertex& v1, const Vertex& v2) const {
    const float leftmost = std::min({v0.position.x, v1.position.x, v2.position.x});
    const float rightmost = std::max({v0.position.x, v1.position.x, v2.position.x});
    const float highest = std::min({v0.position.y, v1.position.y, v2.position.y});
    const float lowest = std::max({v0.position.y, v1.position.y, v2.position.y});
    if (rightmost < static_cast<float>(clip_.x) - 1 || leftmost > static_cast<float>(clip_.x + clip_.w) + 1 ||
        lowest < static_cast<float>(clip_.y) - 1 || highest > static_cast<float>(clip_.y + clip_.h) + 1)
        return;  // wholly outside the clip
    float area2 = (v1.position.x - v0.position.x) * (v2.position.y - v0.position.y) -
                  (v2.position.x - v0.position.x) * (v1.position.y - v0.position.y);
    if (!std::isfinite(area2) || std::fabs(area2) < 1e-6f) return;
    const Vertex *top = &v0, *mid = &v1, *bottom = &v2;
    auto higherFirst = [](const Vertex*& a, const Vertex*& b) {
        if (b->position.y < a->position.y) std::swap(a, b);
    };
    higherFirst(top, mid), higherFirst(mid, bottom), higherFirst(top, mid);
    Edge longEdge(*top, *bottom), upperEdge(*top, *mid), lowerEdge(*mid, *bottom);

    Shading shading(v0, v1, v2, area2);

    int right = clip_.x + clip_.w, below = clip_.y + clip_.h;
    int firstRow = firstCentreFrom(top->position.y, clip_.y, below);
    int endRow = firstCentreFrom(bottom->position.y, clip_.y, below);
    for (int y = firstRow; y < endRow; ++y) {
        float centreY = static_cast<float>(y) + 0.5f;
        float a = longEdge.at(centreY), b = centreY < mid->position.y ? upperEdge.at(centreY) : lowerEdge.at(centreY);
        int begin = firstCentreFrom(std::min(a, b), 0, pixels_.width());
        int from = std::max(begin, clip_.x), to = firstCentreFrom(std::max(a, b), clip_.x, right);
        if (from < to) shading.span(row(y), begin, from, to, centreY);
    }
}

void Target::fill(const PixelRect& rect, rt::Color colour) const {
    PixelRect inside = rect.meet(clip_);
    if (inside.empty()) return;
    std::uint32_t packed = opaque(colour.r, colour.g, colour.b);
    for (int y = inside.y; y < inside.y + inside.h; ++y) flatSpan(row(y), inside.x, inside.x + inside.w, packed, colour.a);
}

}  // namespace

void fillTriangles(Pixels& target, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    Target pixels(target);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        pixels.fill(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
}

void fillTrianglesAt(Pixels& target, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                     const std::vector<PixelRect>& places) {
    struct Corners {
        float left, top, right, bottom;
    };
    std::vector<Corners> boxes(indices.size() / 3);
    for (std::size_t t = 0; t < boxes.size(); ++t) {
        const rt::Point &a = vertices[indices[3 * t]].position, &b = vertices[indices[3 * t + 1]].position,
                        &c = vertices[indices[3 * t + 2]].position;
        boxes[t] = {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                    std::max({a.y, b.y, c.y})};
    }
    const PixelRect clip = target.clip();
    for (const PixelRect& place : places) {
        target.setClip(place);
        const Target pixels(target);
        // As Target::fill passes triangles by: a pixel's reach past the clip's edge.
        const float left = static_cast<float>(place.x) - 1, right = static_cast<float>(place.x + place.w) + 1;
        const float top = static_cast<float>(place.y) - 1, bottom = static_cast<float>(place.y + place.h) + 1;
        for (std::size_t t = 0; t < boxes.size(); ++t) {
            const Corners& box = boxes[t];
            if (box.right < left || box.left > right || box.bottom < top || box.top > bottom) continue;
            pixels.fill(vertices[indices[3 * t]], vertices[indices[3 * t + 1]], vertices[indices[3 * t + 2]]);
        }
    }
    target.setClip(clip);
}

void fillRect(Pixels& target, const PixelRect& rect, rt::Color colour) {
    Target(target).fill(rect, colour);
}

}  // namespace render
