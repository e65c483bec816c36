#pragma once
// Triangles gathered in drawing order and filled into pixels when flushed:
// whatever is drawn another way (text, a picture, a kept layer) flushes the
// list first, so what was gathered lies below it.

#include <vector>

#include "render/pixels.h"
#include "render/triangle_fill.h"

namespace render {

class DrawList {
public:
    // Where the triangles are filled from now on.
    void fillInto(Pixels& pixels) { pixels_ = &pixels; }

    int vertex(rt::Point at, rt::Color color);
    void triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    void quad(int a, int b, int c, int d) { triangle(a, b, c), triangle(a, c, d); }
    // Fills what was gathered and empties the list.
    void flush();
    // Fills what was gathered at each of `places`, apart from each other, and empties the list.
    void flushAt(const std::vector<PixelRect>& places);

private:
    Pixels* pixels_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace render
