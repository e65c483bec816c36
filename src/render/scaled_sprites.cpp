#include "render/scaled_sprites.h"

#include <algorithm>
#include <iterator>

#include "runtime/bitmap_drawing.h"

namespace render {

namespace {

// About three seconds of pictures at the game's rate.
constexpr int kIdleFramesKept = 90;

// The scaled picture cut down to the rectangle around its pixels that show.
Sprite trimmed(const rt::Bitmap& scaled) {
    int left = scaled.width(), right = 0, top = scaled.height(), bottom = 0;
    for (int y = 0; y < scaled.height(); ++y) {
        const std::uint32_t* row = scaled.row(y);
        for (int x = 0; x < scaled.width(); ++x) {
            if (!row[x]) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {};
    Sprite sprite{rt::Bitmap(right - left, bottom - top), left, top};
    for (int y = top; y < bottom; ++y) std::copy(scaled.row(y) + left, scaled.row(y) + right, sprite.pixels.row(y - top));
    return sprite;
}

}  // namespace

const Sprite& ScaledSprites::of(const rt::Bitmap& bitmap, float scaleX, float scaleY) {
    auto [it, added] = kept_.try_emplace({bitmap.identity(), scaleX, scaleY});
    Kept& kept = it->second;
    kept.idleFrames = 0;
    if (added || kept.version != bitmap.version()) {
        kept.sprite = trimmed(rt::scaledBitmap(bitmap, scaleX, scaleY));
        kept.version = bitmap.version();
    }
    return kept.sprite;
}

void ScaledSprites::endFrame() {
    for (auto it = kept_.begin(); it != kept_.end();)
        it = ++it->second.idleFrames > kIdleFramesKept ? kept_.erase(it) : std::next(it);
}

}  // namespace render
