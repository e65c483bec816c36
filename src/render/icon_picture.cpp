/*
 * Builds the icon from a few flat shapes and fills them at kSamples times the asked scale, leaving
 * resolve() to finish the canvas.
 */
#include "render/icon_picture.h"

#include <vector>

#include "render/draw_list.h"
#include "render/mesh_emit.h"

namespace render {

namespace {

constexpr int kSamples = 4;

rt::Shape solid(rt::ShapeKind kind, float x, float y, float w, float h, rt::Color fill) {
    rt::Shape s;
    s.kind = kind;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fill = fill;
    return s;
}

rt::Shape roof() {
    rt::Shape s;
    s.kind = rt::ShapeKind::Polygon;
    s.points = {{32, 4}, {62, 30}, {2, 30}};
    s.fill = rt::Color{150, 46, 38, 255};
    return s;
}

}  // namespace

std::vector<rt::Shape> iconShapes() {
    rt::Shape wall = solid(rt::ShapeKind::Rect, 9, 28, 46, 33, {236, 214, 170, 255});
    wall.stroke = rt::Color{90, 60, 40, 255};
    wall.strokeWidth = 2;
    rt::Shape door = solid(rt::ShapeKind::RoundRect, 24, 36, 16, 25, {98, 62, 36, 255});
    door.radius = 4;
    rt::Shape gap = solid(rt::ShapeKind::Rect, 30, 38, 10, 23, {255, 226, 120, 255});  // the door stands ajar
    rt::Shape knob = solid(rt::ShapeKind::Ellipse, 26, 48, 3, 3, {240, 200, 80, 255});
    // Painting order, back to front: the gap covers the door from 30 to 40, and the knob, left of
    // it, stays on the strip of door still showing.
    return {roof(), wall, door, gap, knob};
}

std::unique_ptr<SoftwareCanvas> drawIcon(int size) {
    auto canvas = std::make_unique<SoftwareCanvas>(size, size, kSamples);
    DrawList list;  // on a transparent ground
    list.fillInto(canvas->drawn());
    // For size 32 the scale is 4 * 32 / 64 = 2, so the 64 units of the grid span 128 samples.
    const float scale = kSamples * static_cast<float>(size) / kIconGrid;
    rt::Matrix toCanvas{scale, 0, 0, scale, 0, 0};
    for (const rt::Shape& s : iconShapes()) emitMesh(Edges::Sharp, buildMesh(s, scale), toCanvas, {}, list);
    list.flush();
    // Must follow flush(): until then the shapes are only in the list.
    canvas->resolve();
    return canvas;
}

}  // namespace render
