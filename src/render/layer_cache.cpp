/*
 * Decides whether a clip's shapes can be kept as pixels and holds the few layers last used.
 * cachedLayerArea() gives the rectangle to keep, or nothing; find() looks for a layer already
 * kept, and add() makes one for the caller to fill. Layers are known by the symbol's address, the
 * frame and the exact matrix, so a symbol must stay in place and unchanged while its layers are in
 * use.
 */
#include "render/layer_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace render {

namespace {

// Fewer shapes are as quick to draw as to copy.
constexpr std::size_t kShapesWorthKeeping = 12;

bool opaque(rt::Color c) { return c.a == 255; }

bool opaqueFill(const rt::Shape& s) {
    if (s.alpha < 1) return false;
    if (s.fill && !s.gradient) return opaque(*s.fill);
    if (!s.gradient || s.gradient->radial) return false;
    const rt::Gradient& g = *s.gradient;
    return opaque(g.start) && opaque(g.end) &&
           std::all_of(g.between.begin(), g.between.end(), [](const rt::GradientStop& st) { return opaque(st.color); });
}

bool sameMatrix(const rt::Matrix& a, const rt::Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// The pixels whose centres an upright rect covers, as it is filled.
PixelRect pixelsOf(const rt::Shape& s, const rt::Matrix& m) {
    rt::Point p0 = m.apply({s.x, s.y}), p1 = m.apply({s.x + s.w, s.y + s.h});
    // Rounding the edges picks pixels by their centres: 2.4 to 7.6 gives left 2 and right 8, so
    // pixels 2 to 7. Min and max allow for a mirrored matrix.
    int left = static_cast<int>(std::lround(std::min(p0.x, p1.x)));
    int right = static_cast<int>(std::lround(std::max(p0.x, p1.x)));
    int top = static_cast<int>(std::lround(std::min(p0.y, p1.y)));
    int bottom = static_cast<int>(std::lround(std::max(p0.y, p1.y)));
    return {left, top, right - left, bottom - top};
}

// True when every pixel of `area` lies in one of the rects: tried along the
// rects' own edges, where a gap would begin.
bool covered(const PixelRect& area, const std::vector<PixelRect>& rects) {
    // r.x + r.w is the first column past a rect. With rects over 0-40 and 50-100 of an area 100
    // wide, column 40 is tried, lies in neither and shows the gap.
    std::vector<int> xs{area.x}, ys{area.y};
    for (const PixelRect& r : rects) xs.push_back(r.x + r.w), ys.push_back(r.y + r.h);
    for (int x : xs)
        for (int y : ys) {
            if (!area.contains(x, y)) continue;
            if (std::none_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return r.contains(x, y); })) return false;
        }
    return true;
}

}  // namespace

std::optional<PixelRect> cachedLayerArea(const rt::Symbol& symbol, int frame, const rt::Matrix& m) {
    if (m.b != 0 || m.c != 0) return std::nullopt;
    std::vector<PixelRect> solid;
    std::size_t shown = 0;
    for (const rt::Shape& s : symbol.shapes) {
        if (!s.frames.contains(frame)) continue;
        if (s.kind == rt::ShapeKind::Text) return std::nullopt;  // text is drawn by the renderer
        ++shown;
        // From the first opaque rect on, other shapes lie over it and may be anything but text.
        if (s.kind == rt::ShapeKind::Rect && opaqueFill(s)) solid.push_back(pixelsOf(s, m));
        else if (solid.empty()) return std::nullopt;  // something below the backdrop
    }
    if (shown < kShapesWorthKeeping || solid.empty()) return std::nullopt;
    PixelRect area = solid.front();
    for (const PixelRect& r : solid) area = area.join(r);
    if (area.w <= 0 || area.h <= 0 || !covered(area, solid)) return std::nullopt;
    return area;
}

const LayerCache::Kept* LayerCache::find(const rt::Symbol& symbol, int frame, const rt::Matrix& toScreen) {
    for (auto it = layers_.begin(); it != layers_.end(); ++it) {
        if (it->symbol != &symbol || it->frame != frame || !sameMatrix(it->toScreen, toScreen)) continue;
        // Moves the list node itself to the front: no pixels are copied, and pointers to kept
        // layers stay valid.
        layers_.splice(layers_.begin(), layers_, it);
        return &layers_.front().kept;
    }
    return nullptr;
}

LayerCache::Kept& LayerCache::add(const rt::Symbol& symbol, int frame, const rt::Matrix& toScreen, const PixelRect& area) {
    // A seventh layer drops the one used longest ago, and references to its Kept end with it. An
    // equal layer is not looked for, so add() belongs after a find() that gave nullptr.
    if (layers_.size() == kLayers) layers_.pop_back();
    layers_.push_front({&symbol, frame, toScreen, {Pixels(area.w, area.h), area}});
    return layers_.front().kept;
}

}  // namespace render
