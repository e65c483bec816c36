/*
 * Adds a material's look to a mesh. Wood and plaster become open wavy strokes in mesh.grain,
 * stepped across the outline's bounding box and kept only where the sampled points lie inside the
 * outline. Metal and glass become a translucent gradient over the outline's own triangles in
 * mesh.sheen. addMaterial measures the box and picks the route. Nothing is kept between calls:
 * variation comes from a line's index, so equal input gives equal geometry.
 */
#include "render/material_look.h"

#include <algorithm>
#include <cmath>

#include "render/paint_style.h"
#include "render/shade_triangles.h"

namespace render {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Two clear colours, because mix blends all four channels: white fading straight to clear black
// would turn grey on the way.
constexpr rt::Color kClearWhite{255, 255, 255, 0};
constexpr rt::Color kClearBlack{0, 0, 0, 0};

struct Box {
    float left, top, right, bottom;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

// Reads outline[0] first, so the outline must not be empty; buildMeshOnly returns before this if
// it is.
Box boundsOf(const std::vector<rt::Point>& outline) {
    Box b{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
    for (rt::Point p : outline)
        b.left = std::min(b.left, p.x), b.top = std::min(b.top, p.y), b.right = std::max(b.right, p.x),
        b.bottom = std::max(b.bottom, p.y);
    return b;
}

rt::Color white(std::uint8_t a) { return {255, 255, 255, a}; }

// Metal: a bright streak along the long side, a third of the way in from
// the lit edge, and the far side a little darker.
rt::Gradient metalSheen(const Box& b) {
    // The gradient crosses the shorter side so its streak lies along the longer one: in a box 20
    // by 100 the peak at 0.3 is 6 units from the left.
    bool tall = b.height() >= b.width();
    rt::Gradient g;
    g.from = {b.left, b.top};
    g.to = tall ? rt::Point{b.right, b.top} : rt::Point{b.left, b.bottom};
    g.start = white(40);
    g.end = {0, 0, 0, 60};
    g.between = {{0.18f, kClearWhite}, {0.3f, white(150)}, {0.42f, kClearWhite}, {0.6f, kClearBlack}};
    return g;
}

// Glass: two slanting reflections near the upper left.
rt::Gradient glassSheen(const Box& b) {
    rt::Gradient g;
    // The longer side is used both ways to keep a 45 degree slant. The far corner then lies at
    // (width + height) / (2 * reach), at least 0.5, so both bands, which end at 0.4, fit a box of
    // any proportions.
    float reach = std::max(b.width(), b.height());
    g.from = {b.left, b.top};
    g.to = {b.left + reach, b.top + reach};
    g.start = kClearWhite;
    g.end = kClearWhite;
    g.between = {{0.12f, kClearWhite}, {0.2f, white(110)}, {0.28f, kClearWhite},
                 {0.33f, kClearWhite}, {0.36f, white(70)}, {0.4f, kClearWhite}};
    return g;
}

bool inside(const std::vector<rt::Point>& poly, rt::Point p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const rt::Point &a = poly[i], &b = poly[j];
        // Each edge crossed to the right of p flips the answer. The paired > tests count a shared
        // corner once and skip level edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

struct LineLook {
    float spacing, width, wave, waveLength;
    rt::Color dark, light;  // alternate lines
};

// A small fixed scramble, so each line waves and shades a little
// differently but the same on every run.
float scramble(int i) { return static_cast<float>((i * 7919 + 104729) % 1000) / 1000.f; }

// Wavy lines across the shape (along x, or along y when `down`), cut where
// they leave the outline.
std::vector<StrokePath> lines(const std::vector<rt::Point>& outline, const Box& b, bool down, const LineLook& look,
                              float alpha, float detail) {
    std::vector<StrokePath> out;
    // Eight points to a wave: smooth enough for a faint line, and few
    // triangles to fill.
    float step = std::max(look.waveLength / 8, 2.f / std::max(detail, 1e-3f));
    float from = down ? b.left : b.top, to = down ? b.right : b.bottom;
    float start = down ? b.top : b.left, end = down ? b.bottom : b.right;
    int i = 0;
    // scramble(0) is 0.729, so the first wood line starts 7 * 0.7916, about 5.5 units, in from the
    // edge.
    for (float across = from + look.spacing * (0.5f + 0.4f * scramble(0)); across < to; ++i) {
        float phase = scramble(i + 1) * kTwoPi, length = look.waveLength * (0.7f + 0.6f * scramble(i + 2));
        // Two dark lines, then a light one, at 60 to 100 percent of the look's alpha.
        rt::Color ink = withAlpha(i % 3 == 2 ? look.light : look.dark, alpha * (0.6f + 0.4f * scramble(i + 3)));
        StrokePath run{{}, false, look.width, ink};
        // The last step is shortened to land exactly on end, where the loop leaves.
        for (float t = start;; t = std::min(t + step, end)) {
            float offset = across + look.wave * std::sin(t / length * kTwoPi + phase);
            rt::Point p = down ? rt::Point{offset, t} : rt::Point{t, offset};
            if (inside(outline, p)) run.points.push_back(p);
            // A hollow in the outline splits one line into several strokes; a single point makes
            // no line and is dropped.
            if (!inside(outline, p) || t >= end) {
                if (run.points.size() >= 2) out.push_back(run);
                run.points.clear();
            }
            if (t >= end) break;
        }
        // Gaps run from 0.75 to 1.25 spacings. Wood's smallest, 5.25, still exceeds two waves of
        // 1.4 plus the width 1.5, so translucent neighbours do not overlap.
        across += look.spacing * (0.75f + 0.5f * scramble(i + 4));
    }
    return out;
}

void addSheen(Mesh& mesh, const std::vector<rt::Point>& outline, const std::vector<int>& tris, const rt::Gradient& g,
              float alpha, float detail) {
    FillStyle style = FillStyle::of(g, alpha);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
        addShadedTriangle(mesh.sheen, {outline[tris[i]], outline[tris[i + 1]], outline[tris[i + 2]]}, style, detail);
}

constexpr LineLook kWood{7, 1.5f, 1.4f, 110, {40, 20, 0, 38}, {255, 230, 190, 26}};
constexpr LineLook kPlaster{34, 16, 3, 420, {0, 0, 0, 5}, {255, 255, 255, 12}};

}  // namespace

void addMaterial(Mesh& mesh, const std::vector<rt::Point>& outline, const std::vector<int>& tris, rt::Material material,
                 float alpha, float detail) {
    Box b = boundsOf(outline);
    switch (material) {
        case rt::Material::None: break;
        case rt::Material::Wood: mesh.grain = lines(outline, b, false, kWood, alpha, detail); break;
        case rt::Material::WoodDown: mesh.grain = lines(outline, b, true, kWood, alpha, detail); break;
        case rt::Material::Plaster: mesh.grain = lines(outline, b, false, kPlaster, alpha, detail); break;
        case rt::Material::Metal: addSheen(mesh, outline, tris, metalSheen(b), alpha, detail); break;
        case rt::Material::Glass: addSheen(mesh, outline, tris, glassSheen(b), alpha, detail); break;
    }
}

}  // namespace render
