#pragma once
// The stage drawn for the page's canvas, at the canvas's own pixel size:
// drawn in software, again only where the picture changed, and handed to
// the page as RGBA blocks.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl/font_files.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "runtime/picture_watch.h"
#include "runtime/stage.h"

namespace web {

class CanvasPicture {
public:
    explicit CanvasPicture(desktop::FontFiles fonts) : fonts_(std::move(fonts)) {}

    // The canvas now has this many pixels; the next show draws everything.
    void resize(int width, int height);
    // Draws what changed since the last show and hands it to the page.
    // Returns the number of pixels handed over.
    std::int64_t show(const rt::Stage& stage);

private:
    void hand(const SDL_Rect& area);

    desktop::FontFiles fonts_;
    int width_ = rt::kStageWidth, height_ = rt::kStageHeight;
    std::unique_ptr<render::SoftwareCanvas> canvas_;
    std::unique_ptr<render::StageRenderer> drawing_;
    rt::PictureWatch watch_;
    std::vector<std::uint8_t> rgba_;  // one block on its way to the page
};

}  // namespace web
