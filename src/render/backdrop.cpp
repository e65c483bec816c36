#include "render/backdrop.h"

namespace render {

namespace {

bool drawnOnce(const rt::Clip& c) { return c.filters.empty() && c.brightness <= 0; }

}  // namespace

Backdrop::~Backdrop() { drop(); }

bool Backdrop::canKeepBefore(const rt::Clip& clip) {
    if (!clip.parent()) return false;
    for (const rt::Clip* around = clip.parent(); around; around = around->parent())
        if (!drawnOnce(*around)) return false;
    return true;
}

bool Backdrop::keep(SDL_Surface* picture, const rt::Clip& clip) {
    drop();
    pixels_ = SDL_CreateRGBSurfaceWithFormat(0, picture->w, picture->h, 32, picture->format->format);
    if (!pixels_) return false;
    SDL_SetSurfaceBlendMode(pixels_, SDL_BLENDMODE_NONE);
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(picture, &mode);
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_Rect clipRect;
    SDL_GetClipRect(picture, &clipRect);
    SDL_SetClipRect(picture, nullptr);
    SDL_BlitSurface(picture, nullptr, pixels_, nullptr);
    SDL_SetClipRect(picture, &clipRect);
    SDL_SetSurfaceBlendMode(picture, mode);
    before_ = clip.weak_from_this();
    for (const rt::Clip* c = &clip; c; c = c->parent()) path_.push_back(c);
    return true;
}

void Backdrop::drop() {
    if (pixels_) SDL_FreeSurface(pixels_);
    pixels_ = nullptr;
    before_.reset();
    path_.clear();
}

const rt::Clip* Backdrop::before() const {
    auto clip = before_.lock();
    return pixels_ && clip && !clip->discarded() ? clip.get() : nullptr;
}

void Backdrop::restore(SDL_Surface* picture, const SDL_Rect& rect) const {
    SDL_Rect at = rect;
    SDL_BlitSurface(pixels_, &rect, picture, &at);
}

}  // namespace render
