#pragma once
// The stage drawn for the page's canvas, at the canvas's own pixel size:
// drawn in software, again only where the session saw the picture change,
// and handed to the page as RGBA blocks.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl_media/font_files.h"
#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "runtime/picture_watch.h"
#include "runtime/stage.h"

namespace web {

class CanvasPicture {
public:
    explicit CanvasPicture(const sdl::FontFiles& fonts) : text_(fonts) {}

    // The canvas now has this many pixels. False when it already had them;
    // else the next show must draw the whole picture.
    bool resize(int width, int height);
    // Draws what `change` says changed (as `watch` saw it) and hands it to
    // the page. Returns the number of pixels handed over.
    std::int64_t show(const rt::Stage& stage, const rt::PictureChange& change, const rt::PictureWatch& watch);
    // For measuring: the mean milliseconds of `times` whole draws of the
    // stage at its own size, 960 x 640, as a native benchmark draws it.
    double timeWholeDraws(const rt::Stage& stage, int times);

private:
    void hand(const render::PixelRect& area);

    sdl::TextPainter text_;
    int width_ = rt::kStageWidth, height_ = rt::kStageHeight;
    std::unique_ptr<render::SoftwareCanvas> canvas_;
    std::unique_ptr<render::StageRenderer> drawing_;
    std::vector<std::uint8_t> rgba_;  // one block on its way to the page
};

}  // namespace web
