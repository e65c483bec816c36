#include "render/rect_fill.h"

#include <algorithm>
#include <cmath>

#include "render/paint_style.h"
#include "render/triangle_fill.h"

namespace render {

namespace {

bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Pixel columns (or rows) from `first` up to `last` whose centres lie between two screen coordinates.
struct Span {
    int first = 0, last = 0;
};

Span pixelSpan(float a, float b) {
    return {static_cast<int>(std::lround(std::min(a, b))), static_cast<int>(std::lround(std::max(a, b)))};
}

// Into the pixels when there are any, after what the renderer was given before.
void fill(SDL_Renderer* renderer, SDL_Surface* pixels, SDL_Color c, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || c.a == 0) return;
    if (pixels) {
        SDL_RenderFlush(renderer);
        fillRect(pixels, {x, y, w, h}, c);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderFillRectF(renderer, &r);
}

}  // namespace

bool isUprightRect(const rt::Shape& s, const rt::Matrix& m) {
    if (s.kind != rt::ShapeKind::Rect || m.b != 0 || m.c != 0) return false;
    if (!s.gradient) return s.fill.has_value();
    if (s.gradient->radial) return false;
    return s.gradient->from.x == s.gradient->to.x || s.gradient->from.y == s.gradient->to.y;
}

void fillUprightRect(SDL_Renderer* renderer, SDL_Surface* pixels, const rt::Shape& s, const rt::Matrix& m, const Paint& paint) {
    auto style = FillStyle::of(s);
    if (!style) return;
    rt::Point p0 = m.apply({s.x, s.y}), p1 = m.apply({s.x + s.w, s.y + s.h});
    Span across = pixelSpan(p0.x, p1.x), down = pixelSpan(p0.y, p1.y);
    if (!style->isGradient()) {
        fill(renderer, pixels, paint.apply(style->at({s.x, s.y})), across.first, down.first, across.last - across.first,
             down.last - down.first);
        return;
    }
    // Along x when the gradient's ends share a y, else along y; bands of one colour are merged.
    bool alongX = s.gradient->from.y == s.gradient->to.y;
    Span bands = alongX ? across : down;
    rt::Matrix back = m.inverse();
    auto colourAt = [&](int band) {
        float centre = static_cast<float>(band) + 0.5f;
        rt::Point local = back.apply(alongX ? rt::Point{centre, p0.y} : rt::Point{p0.x, centre});
        return paint.apply(style->at(local));
    };
    int start = bands.first;
    SDL_Color current = colourAt(start);
    for (int band = bands.first + 1; band <= bands.last; ++band) {
        SDL_Color next = band < bands.last ? colourAt(band) : SDL_Color{};
        if (band < bands.last && sameColor(next, current)) continue;
        if (alongX) fill(renderer, pixels, current, start, down.first, band - start, down.last - down.first);
        else fill(renderer, pixels, current, across.first, start, across.last - across.first, band - start);
        start = band;
        current = next;
    }
}

}  // namespace render
