/*
 * Keeps a software canvas of the page's size up to date and passes the redrawn rectangles on.
 * resize discards the canvas and its renderer, show makes them again when needed and draws the
 * whole stage or just the changed regions, and hand converts each rectangle for showPixels. The
 * text painter outlasts these changes of size.
 */
#include "platform/web/canvas_picture.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/web/page.h"

namespace web {

bool CanvasPicture::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return false;
    width_ = width;
    height_ = height;
    // The renderer was made on this canvas's pixels, so it goes first.
    drawing_.reset();
    canvas_.reset();
    return true;
}

std::int64_t CanvasPicture::show(const rt::Stage& stage, const rt::PictureChange& change,
                                 const rt::PictureWatch& watch) {
    if (!canvas_) {
        canvas_ = std::make_unique<render::SoftwareCanvas>(width_, height_);
        drawing_ = std::make_unique<render::StageRenderer>(canvas_->drawn(), text_, render::Edges::Feathered);
    }
    std::vector<render::PixelRect> drawn;
    if (change.whole) {
        drawing_->draw(stage);
        drawn.push_back(canvas_->picture().whole());
    } else if (!change.none()) {
        drawn = drawing_->drawRegions(stage, change.regions, watch);
    }
    std::int64_t pixels = 0;
    for (const render::PixelRect& area : drawn) {
        hand(area);
        // Widened before multiplying, so that the product is not computed in int.
        pixels += static_cast<std::int64_t>(area.w) * area.h;
    }
    return pixels;
}

// Draws on a canvas of its own, leaving the shown one alone, but shares text_ with show: text
// drawn here moves the painter to other pixels, which drops its cached textures. When times is 0
// or less the result is 0.
double CanvasPicture::timeWholeDraws(const rt::Stage& stage, int times) {
    render::SoftwareCanvas canvas(rt::kStageWidth, rt::kStageHeight);
    render::StageRenderer drawing(canvas.drawn(), text_, render::Edges::Feathered);
    drawing.draw(stage);  // the meshes are cut once, on the first draw
    const double start = emscripten_get_now();
    for (int k = 0; k < times; ++k) drawing.draw(stage);
    return times > 0 ? (emscripten_get_now() - start) / times : 0;
}

// The picture keeps 0xAARRGGBB words; the page takes bytes in R, G, B, A
// order, opaque: the stage has nothing behind it.
void CanvasPicture::hand(const render::PixelRect& area) {
    if (area.empty()) return;
    const render::Pixels& picture = canvas_->picture();
    rgba_.resize(static_cast<std::size_t>(area.w) * area.h * 4);
    std::uint8_t* out = rgba_.data();
    for (int y = area.y; y < area.y + area.h; ++y) {
        // The area must lie inside the picture, as nothing here checks it. A word 0xFF336699 goes
        // out as the bytes 0x33, 0x66, 0x99, 255.
        const std::uint32_t* in = picture.row(y) + area.x;
        for (int x = 0; x < area.w; ++x, out += 4) {
            out[0] = static_cast<std::uint8_t>(in[x] >> 16);
            out[1] = static_cast<std::uint8_t>(in[x] >> 8);
            out[2] = static_cast<std::uint8_t>(in[x]);
            out[3] = 255;
        }
    }
    showPixels(rgba_.data(), area.x, area.y, area.w, area.h);
}

}  // namespace web
