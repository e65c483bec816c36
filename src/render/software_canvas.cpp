#include "render/software_canvas.h"

#include <SDL_image.h>

#include <stdexcept>

namespace render {

namespace {

SDL_Surface* makeSurface(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
    return s;
}

const Uint32* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

// Box filter: each output pixel is the mean of its n x n drawn pixels, per
// 8-bit channel of the packed value.
void averageDown(const SDL_Surface* from, SDL_Surface* to, int n) {
    const Uint32 count = static_cast<Uint32>(n * n), half = count / 2;
    for (int y = 0; y < to->h; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + y * to->pitch);
        for (int x = 0; x < to->w; ++x) {
            Uint32 sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j) {
                const Uint32* in = row(from, y * n + j) + x * n;
                for (int i = 0; i < n; ++i)
                    for (int k = 0; k < 4; ++k) sum[k] += (in[i] >> (8 * k)) & 0xFF;
            }
            Uint32 packed = 0;
            for (int k = 0; k < 4; ++k) packed |= ((sum[k] + half) / count) << (8 * k);
            out[x] = packed;
        }
    }
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height, int samples) : samples_(samples < 1 ? 1 : samples) {
    drawn_ = makeSurface(width * samples_, height * samples_);
    output_ = samples_ == 1 ? drawn_ : makeSurface(width, height);
    renderer_ = SDL_CreateSoftwareRenderer(drawn_);
    if (!renderer_) {
        std::string why = SDL_GetError();
        if (output_ != drawn_) SDL_FreeSurface(output_);
        SDL_FreeSurface(drawn_);
        throw std::runtime_error("cannot make a software renderer: " + why);
    }
}

SoftwareCanvas::~SoftwareCanvas() {
    SDL_DestroyRenderer(renderer_);
    if (output_ != drawn_) SDL_FreeSurface(output_);
    SDL_FreeSurface(drawn_);
}

void SoftwareCanvas::resolve() {
    if (output_ != drawn_) averageDown(drawn_, output_, samples_);
}

rt::Color SoftwareCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= output_->w || y >= output_->h) return {};
    rt::Color c;
    SDL_GetRGBA(row(output_, y)[x], output_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool SoftwareCanvas::savePng(const std::string& file, std::string& error) const {
    if (IMG_SavePNG(output_, file.c_str()) == 0) return true;
    error = "cannot write " + file + ": " + IMG_GetError();
    return false;
}

}  // namespace render
