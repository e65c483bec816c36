#pragma once
// What the renderer asks of the host to draw text: the host has the fonts
// and sets the glyphs.

#include <string>

#include "render/paint.h"
#include "render/pixels.h"
#include "runtime/art_model.h"
#include "runtime/geometry.h"

namespace render {

// A text in its box, as a static text shape or a text field gives it.
struct TextBlock {
    const std::string& text;
    float x, y, w, h;
    float size;
    bool bold;
    rt::TextAlign align;
    rt::Color color;
};

class TextPainter {
public:
    virtual ~TextPainter() = default;
    // Draws the block through `toScreen` into `pixels`, within their clip.
    virtual void draw(const TextBlock& block, const rt::Matrix& toScreen, const Paint& paint, Pixels& pixels) = 0;
    // Called once per drawn frame: a host may drop what it kept for texts not drawn lately.
    virtual void endFrame() = 0;
};

}  // namespace render
