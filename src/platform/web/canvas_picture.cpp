#include "platform/web/canvas_picture.h"

#include <algorithm>

#include "platform/web/page.h"

namespace web {

void CanvasPicture::resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (canvas_ && width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    drawing_.reset();
    canvas_.reset();
}

std::int64_t CanvasPicture::show(const rt::Stage& stage) {
    if (!canvas_) {
        canvas_ = std::make_unique<render::SoftwareCanvas>(width_, height_);
        SDL_SetSurfaceBlendMode(canvas_->surface(), SDL_BLENDMODE_NONE);
        drawing_ = std::make_unique<render::StageRenderer>(canvas_->renderer(), fonts_, render::Edges::Feathered,
                                                            canvas_->drawnSurface());
        watch_.forget();
    }
    const rt::PictureChange change = watch_.look(stage.root());
    std::vector<SDL_Rect> drawn;
    if (change.whole) {
        drawing_->draw(stage);
        drawn.push_back({0, 0, width_, height_});
    } else if (!change.none()) {
        drawn = drawing_->drawRegions(stage, change.regions, watch_);
    }
    std::int64_t pixels = 0;
    for (const SDL_Rect& area : drawn) {
        hand(area);
        pixels += static_cast<std::int64_t>(area.w) * area.h;
    }
    return pixels;
}

// The canvas keeps ARGB words; the page takes bytes in R, G, B, A order.
void CanvasPicture::hand(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    const SDL_Surface* from = canvas_->surface();
    rgba_.resize(static_cast<std::size_t>(area.w) * area.h * 4);
    const auto* start = static_cast<const std::uint8_t*>(from->pixels) + area.y * from->pitch + area.x * 4;
    SDL_ConvertPixels(area.w, area.h, from->format->format, start, from->pitch, SDL_PIXELFORMAT_RGBA32, rgba_.data(),
                      area.w * 4);
    showPixels(rgba_.data(), area.x, area.y, area.w, area.h);
}

}  // namespace web
