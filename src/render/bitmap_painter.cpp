#include "render/bitmap_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/bitmap_drawing.h"

namespace render {

namespace {

constexpr float kUnscaled = 1e-4f;

// A premultiplied pixel at `alpha256` / 256, two channels at a time.
inline Uint32 faded(Uint32 source, Uint32 alpha256) {
    const Uint32 alphaGreen = ((source >> 8) & 0xFF00FFu) * alpha256 & 0xFF00FF00u;
    const Uint32 redBlue = ((source & 0xFF00FFu) * alpha256 >> 8) & 0xFF00FFu;
    return alphaGreen | redBlue;
}

// Premultiplied `source` at `alpha256` / 256 over an xRGB pixel. The pixel
// below is weakened by what the source leaves of it, rounded, red and blue
// in one word and green in another; a premultiplied colour never exceeds
// its alpha, so the sums stay within their channels.
inline Uint32 over(Uint32 under, Uint32 source, Uint32 alpha256) {
    if (alpha256 < 256) source = faded(source, alpha256);
    const Uint32 sa = source >> 24;
    if (sa == 255) return source;
    if (sa == 0) return under;
    const Uint32 keep = 255 - sa;
    Uint32 redBlue = (under & 0xFF00FFu) * keep + 0x800080u;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    Uint32 green = (under & 0x00FF00u) * keep + 0x008000u;
    green = ((green + ((green >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    return 0xFF000000u | ((source & 0xFFFFFFu) + redBlue + green);
}

class LockedPixels {
public:
    explicit LockedPixels(SDL_Surface* s) : surface_(s), locked_(SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0) {}
    ~LockedPixels() {
        if (locked_) SDL_UnlockSurface(surface_);
    }
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;
    Uint32* row(int y) const {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
    }
    const SDL_Rect& clip() const { return surface_->clip_rect; }

private:
    SDL_Surface* surface_;
    bool locked_;
};

bool unscaled(const rt::Matrix& m) {
    return std::fabs(m.a - 1) < kUnscaled && std::fabs(m.d - 1) < kUnscaled && m.b == 0 && m.c == 0;
}

// Scaled, neither turned nor flipped.
bool upright(const rt::Matrix& m) { return m.a > 0 && m.d > 0 && m.b == 0 && m.c == 0; }

void blendUnscaled(const LockedPixels& out, const rt::Bitmap& bitmap, int left, int top, Uint32 alpha256) {
    const SDL_Rect& clip = out.clip();
    const int x0 = std::max(left, clip.x), x1 = std::min(left + bitmap.width(), clip.x + clip.w);
    const int y0 = std::max(top, clip.y), y1 = std::min(top + bitmap.height(), clip.y + clip.h);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* source = bitmap.row(y - top) + (x0 - left);
        Uint32* target = out.row(y) + x0;
        for (int x = x0; x < x1; ++x, ++source, ++target)
            if (*source) *target = over(*target, *source, alpha256);
    }
}

// Every output pixel whose centre falls on the bitmap, sampled between the
// bitmap's pixels.
void blendTransformed(const LockedPixels& out, const rt::Bitmap& bitmap, const rt::Matrix& m, Uint32 alpha256) {
    if (!m.invertible()) return;
    const float w = float(bitmap.width()), h = float(bitmap.height());
    rt::Box box = rt::Box{0, 0, w, h}.transformed(m);
    const SDL_Rect& clip = out.clip();
    const int x0 = std::max(clip.x, static_cast<int>(std::floor(box.left)));
    const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(box.right)));
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(box.top)));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(box.bottom)));
    const rt::Matrix back = m.inverse();
    for (int y = y0; y < y1; ++y) {
        Uint32* target = out.row(y);
        for (int x = x0; x < x1; ++x) {
            rt::Point p = back.apply({float(x) + 0.5f, float(y) + 0.5f});
            if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) continue;
            std::uint32_t source = rt::sampleBetween(bitmap, p.x, p.y);
            if (source) target[x] = over(target[x], source, alpha256);
        }
    }
}

// SDL's textures take straight colour.
std::vector<Uint32> straightPixels(const rt::Bitmap& bitmap) {
    std::vector<Uint32> out(static_cast<std::size_t>(bitmap.width()) * bitmap.height());
    std::size_t i = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x, ++i) {
            std::uint32_t p = bitmap.at(x, y);
            Uint32 a = p >> 24;
            if (a == 0) continue;
            auto channel = [&](int shift) { return std::min<Uint32>(255, ((p >> shift & 255) * 255 + a / 2) / a) << shift; };
            out[i] = a << 24 | channel(16) | channel(8) | channel(0);
        }
    }
    return out;
}

}  // namespace

BitmapPainter::~BitmapPainter() {
    for (auto& [identity, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

void BitmapPainter::draw(const rt::PlacedBitmap& placed, const rt::Matrix& parent, float alpha, SDL_Surface* pixels) {
    const rt::Bitmap* bitmap = placed.picture.get();
    if (!bitmap || bitmap->empty() || alpha <= 0) return;
    rt::Matrix m = parent;
    m.tx += parent.a * placed.x + parent.c * placed.y;
    m.ty += parent.b * placed.x + parent.d * placed.y;
    if (!pixels) return drawTexture(*bitmap, m, alpha, placed.smooth);
    SDL_RenderFlush(renderer_);  // what the renderer was given lies below
    LockedPixels out(pixels);
    Uint32 alpha256 = static_cast<Uint32>(std::lround(std::min(alpha, 1.f) * 256));
    const int left = static_cast<int>(std::lround(m.tx)), top = static_cast<int>(std::lround(m.ty));
    if (unscaled(m)) {
        blendUnscaled(out, *bitmap, left, top, alpha256);
    } else if (upright(m)) {
        const Sprite& sprite = sprites_.of(*bitmap, m.a, m.d);
        if (!sprite.pixels.empty()) blendUnscaled(out, sprite.pixels, left + sprite.left, top + sprite.top, alpha256);
    } else {
        blendTransformed(out, *bitmap, m, alpha256);
    }
}

void BitmapPainter::drawTexture(const rt::Bitmap& bitmap, const rt::Matrix& m, float alpha, bool smooth) {
    SDL_Texture* texture = textureOf(bitmap);
    if (!texture) return;
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const float w = float(bitmap.width()), h = float(bitmap.height());
    const Uint8 a = static_cast<Uint8>(std::lround(std::min(alpha, 1.f) * 255));
    SDL_Vertex corners[4];
    const rt::Point local[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        rt::Point p = m.apply(local[k]);
        corners[k] = {{p.x, p.y}, {255, 255, 255, a}, uv[k]};
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, corners, 4, order, 6);
}

SDL_Texture* BitmapPainter::textureOf(const rt::Bitmap& bitmap) {
    Cached& cached = textures_[bitmap.identity()];
    cached.drawn = true;
    if (cached.texture && cached.version == bitmap.version()) return cached.texture;
    if (!cached.texture) {
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width(), bitmap.height());
        if (!cached.texture) return nullptr;
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    }
    std::vector<Uint32> straight = straightPixels(bitmap);
    SDL_UpdateTexture(cached.texture, nullptr, straight.data(), bitmap.width() * 4);
    cached.version = bitmap.version();
    return cached.texture;
}

void BitmapPainter::endFrame() {
    sprites_.endFrame();
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.drawn) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            it->second.drawn = false;
            ++it;
        }
    }
}

}  // namespace render
