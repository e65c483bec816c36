#include "render/rect_fill.h"

#include <algorithm>
#include <cmath>

#include "render/paint_style.h"
#include "render/triangle_fill.h"

namespace render {

namespace {

// Pixel columns (or rows) from `first` up to `last` whose centres lie between two screen coordinates.
struct Span {
    int first = 0, last = 0;
};

Span pixelSpan(float a, float b) {
    return {static_cast<int>(std::lround(std::min(a, b))), static_cast<int>(std::lround(std::max(a, b)))};
}

void fill(Pixels& pixels, rt::Color c, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || c.a == 0) return;
    fillRect(pixels, {x, y, w, h}, c);
}

}  // namespace

bool isUprightRect(const rt::Shape& s, const rt::Matrix& m) {
    if (s.kind != rt::ShapeKind::Rect || m.b != 0 || m.c != 0) return false;
    if (!s.gradient) return s.fill.has_value();
    if (s.gradient->radial) return false;
    return s.gradient->from.x == s.gradient->to.x || s.gradient->from.y == s.gradient->to.y;
}

void fillUprightRect(Pixels& pixels, const rt::Shape& s, const rt::Matrix& m, const Paint& paint) {
    auto style = FillStyle::of(s);
    if (!style) return;
    rt::Point p0 = m.apply({s.x, s.y}), p1 = m.apply({s.x + s.w, s.y + s.h});
    Span across = pixelSpan(p0.x, p1.x), down = pixelSpan(p0.y, p1.y);
    if (!style->isGradient()) {
        fill(pixels, paint.apply(style->at({s.x, s.y})), across.first, down.first, across.last - across.first,
             down.last - down.first);
        return;
    }
    // Along x when the gradient's ends share a y, else along y; bands of one colour are merged.
    bool alongX = s.gradient->from.y == s.gradient->to.y;
    Span bands = alongX ? across : down;
    // Only the bands within the clip are worked out: a narrow clip may lie over a wide rectangle.
    const PixelRect& clip = pixels.clip();
    bands.first = std::max(bands.first, alongX ? clip.x : clip.y);
    bands.last = std::min(bands.last, alongX ? clip.x + clip.w : clip.y + clip.h);
    if (bands.first >= bands.last) return;
    rt::Matrix back = m.inverse();
    auto colourAt = [&](int band) {
        float centre = static_cast<float>(band) + 0.5f;
        rt::Point local = back.apply(alongX ? rt::Point{centre, p0.y} : rt::Point{p0.x, centre});
        return paint.apply(style->at(local));
    };
    int start = bands.first;
    rt::Color current = colourAt(start);
    for (int band = bands.first + 1; band <= bands.last; ++band) {
        rt::Color next = band < bands.last ? colourAt(band) : rt::Color{};
        if (band < bands.last && next == current) continue;
        if (alongX) fill(pixels, current, start, down.first, band - start, down.last - down.first);
        else fill(pixels, current, across.first, start, across.last - across.first, band - start);
        start = band;
        current = next;
    }
}

}  // namespace render
