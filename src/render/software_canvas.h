#pragma once
// The stage drawn without a window, for the window's picture, screenshots,
// tests and benchmarks. It can draw at a multiple of its size and average
// down, which smooths every edge.

#include <optional>

#include "render/pixels.h"
#include "runtime/art_model.h"

namespace render {

class SoftwareCanvas {
public:
    // Draws at `samples` times the size in each direction.
    SoftwareCanvas(int width, int height, int samples = 1);

    // What the renderer draws into, at the drawing size.
    Pixels& drawn() { return drawn_; }
    // Averages what was drawn down to the canvas size; call after drawing.
    void resolve();
    // The canvas-sized picture, as of the last resolve.
    const Pixels& picture() const { return output_ ? *output_ : drawn_; }
    rt::Color pixel(int x, int y) const { return picture().colorAt(x, y); }

private:
    int samples_;
    Pixels drawn_;
    std::optional<Pixels> output_;  // none when samples_ is 1: the drawn pixels are the picture
};

}  // namespace render
