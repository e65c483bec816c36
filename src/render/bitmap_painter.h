#pragma once
// Draws the bitmaps placed on clips. Given the pixels a software renderer
// draws on, it blends them straight in: an unscaled bitmap row by row, a
// scaled one as its kept sprite at that scale, a turned one sampled through
// the inverse transform, both sampled between the bitmap's pixels.
// Otherwise it draws each as a texture, made once per bitmap version and
// dropped when no longer drawn.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "render/scaled_sprites.h"
#include "runtime/bitmap.h"
#include "runtime/geometry.h"

namespace render {

class BitmapPainter {
public:
    explicit BitmapPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BitmapPainter();
    BitmapPainter(const BitmapPainter&) = delete;
    BitmapPainter& operator=(const BitmapPainter&) = delete;

    // `m` takes the clip's coordinates to the output's; `pixels` (may be
    // null) is what the renderer draws on, when it can be filled directly.
    void draw(const rt::PlacedBitmap& placed, const rt::Matrix& m, float alpha, SDL_Surface* pixels);
    // Drops the textures of bitmaps not drawn since the last call, and
    // sprites not drawn for a while.
    void endFrame();

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool drawn = false;
    };

    void drawTexture(const rt::Bitmap& bitmap, const rt::Matrix& m, float alpha, bool smooth);
    SDL_Texture* textureOf(const rt::Bitmap& bitmap);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Cached> textures_;
    ScaledSprites sprites_;
};

}  // namespace render
